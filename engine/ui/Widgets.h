#pragma once

// Every UI widget at once, for screens that use many of them.
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Control.h"
#include "engine/ui/HBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LinearLayoutParams.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VBox.h"
#include "engine/ui/Widget.h"
