/*
 * Builds the physics file as one property list in memory, nesting bodies, fixtures, polygons and
 * vertices, and saves it in a single step at the end. Values are copied from the specs as they
 * stand.
 */
#include "assets/generator/PhysicsWriter.h"

#include "assets/generator/PlistWriter.h"

namespace assetgen {

void PhysicsWriter::write(const std::string& path, const std::vector<BodySpec>& bodies)
{
    PlistWriter plist;
    PlistNode root = plist.root();
    PlistNode bodyTable = root.dict("bodies");
    for (const BodySpec& body : bodies) {
        // The name becomes the dictionary key and equal names are not merged, so names must be
        // distinct within one call.
        PlistNode entry = bodyTable.dict(body.name);
        entry.string("anchorpoint", PlistWriter::point(body.anchor));
        entry.boolean("is_dynamic", body.dynamic);
        entry.boolean("affected_by_gravity", body.affectedByGravity);
        entry.boolean("allows_rotation", body.allowsRotation);
        entry.real("linear_damping", body.linearDamping);
        entry.real("angular_damping", body.angularDamping);
        entry.real("velocity_limit", body.velocityLimit);
        entry.real("angular_velocity_limit", body.angularVelocityLimit);
        PlistNode fixtures = entry.array("fixtures");
        for (const FixtureSpec& fixture : body.fixtures) {
            PlistNode f = fixtures.appendDict();
            f.real("density", fixture.density);
            f.real("restitution", fixture.restitution);
            f.real("friction", fixture.friction);
            f.integer("tag", fixture.tag);
            f.integer("group", fixture.group);
            f.integer("category_mask", fixture.categoryMask);
            f.integer("collision_mask", fixture.collisionMask);
            f.integer("contact_test_mask", fixture.contactTestMask);
            f.string("fixture_type", "POLYGON");
            PlistNode polygons = f.array("polygons");
            // No centring or scaling happens here: the polygons must already be in file units
            // around the body's origin. A polygon without points gives an empty array.
            for (const Polygon& polygon : fixture.polygons) {
                PlistNode vertices = polygons.appendArray();
                for (const Point& p : polygon) {
                    vertices.appendString(PlistWriter::point(p));
                }
            }
        }
    }
    PlistNode metadata = root.dict("metadata");
    metadata.integer("format", 1);
    // Nothing touches the disk before this call, so an error while building leaves an existing
    // file as it was.
    plist.save(path);
}

}  // namespace assetgen
