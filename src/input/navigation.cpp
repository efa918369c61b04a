#include "input/navigation.h"

#include <bit>
#include <cstdlib>

#include "input/events.h"

namespace {

constexpr int16_t LeftClick = 1;
constexpr int16_t RightClick = 2;

struct Gesture {
    uint32_t touching = 0;  // a bit for each finger on the screen now
    int16_t first = 0;
    uint64_t downMs = 0;
    int16_t downX = 0;
    int16_t downY = 0;
    bool still = true;        // the first finger stayed within TouchSlop
    bool twoFingers = false;  // a second finger touched meanwhile
    bool clicked = false;     // the long press made its click already
};

// The pixels under the focus frame while it is drawn.
constexpr int MaxFramePixels =
    FocusFrameWidth * 2 * (ScreenWidth + ScreenHeight + 2 * FocusFrameWidth);
struct SavedPixel {
    int offset;
    uint8_t colour;
};

struct Navigation {
    const FocusPlan* plan = nullptr;
    int focus = -1;      // the framed zone of the plan, -1 on a plan without zones
    bool shown = false;  // a step came since the mouse last moved
    int16_t mouseX = -1;
    int16_t mouseY = -1;
    Gesture gesture;
    SavedPixel saved[MaxFramePixels];
    int savedCount = 0;
};

Navigation Nav;

void makeMove(int16_t x, int16_t y, uint64_t timeMs) {
    InputEvent move;
    move.kind = InputKind::PointerMoved;
    move.timeMs = timeMs;
    move.x = x;
    move.y = y;
    takeMadeEvent(move);
}

// A press and its release at one moment: a click between two readings,
// which the button queue still reports to the game.
void makeClick(int16_t button, int16_t x, int16_t y, uint64_t timeMs) {
    if (button == 0) return;
    makeMove(x, y, timeMs);
    InputEvent press;
    press.kind = InputKind::ButtonDown;
    press.timeMs = timeMs;
    press.x = x;
    press.y = y;
    press.button = button;
    takeMadeEvent(press);
    press.kind = InputKind::ButtonUp;
    takeMadeEvent(press);
}

void makePlannedClick(const PlannedClick& click, uint64_t timeMs) {
    const MouseReading at = pointerState();
    if (click.x < 0) {
        makeClick(click.button, at.x, at.y, timeMs);
    } else {
        makeClick(click.button, click.x, click.y, timeMs);
    }
}

int16_t middleX(const Zone& zone) {
    return static_cast<int16_t>((zone.left + zone.right) / 2);
}
int16_t middleY(const Zone& zone) {
    return static_cast<int16_t>((zone.top + zone.bottom) / 2);
}

int zoneUnderPointer(const FocusPlan& plan) {
    const MouseReading at = pointerState();
    for (int k = 0; k < plan.zoneCount; ++k) {
        if (plan.zones[k].contains(at.x, at.y)) return k;
    }
    return -1;
}

// The nearest zone whose middle lies in the step's direction from the
// framed one: distance along the direction counts once, across it twice.
int zoneTowards(const FocusPlan& plan, int from, Step step) {
    const int fromX = middleX(plan.zones[from]);
    const int fromY = middleY(plan.zones[from]);
    int best = -1;
    long bestCost = 0;
    for (int k = 0; k < plan.zoneCount; ++k) {
        if (k == from) continue;
        const int dx = middleX(plan.zones[k]) - fromX;
        const int dy = middleY(plan.zones[k]) - fromY;
        int along = 0;
        int across = 0;
        switch (step) {
            case Step::Up:
                along = -dy, across = dx;
                break;
            case Step::Down:
                along = dy, across = dx;
                break;
            case Step::Left:
                along = -dx, across = dy;
                break;
            default:
                along = dx, across = dy;
                break;
        }
        if (along <= 0) continue;
        const long cost = along + 2L * std::abs(across);
        if (best < 0 || cost < bestCost) {
            best = k;
            bestCost = cost;
        }
    }
    return best < 0 ? from : best;
}

void focusOn(int zone, uint64_t timeMs) {
    Nav.focus = zone;
    const Zone& z = Nav.plan->zones[zone];
    makeMove(middleX(z), middleY(z), timeMs);
}

void stepOverZones(Step step, uint64_t timeMs) {
    const FocusPlan& plan = *Nav.plan;
    const int count = plan.zoneCount;
    if (Nav.focus < 0 || Nav.focus >= count) Nav.focus = 0;
    switch (step) {
        case Step::Next:
            focusOn((Nav.focus + 1) % count, timeMs);
            break;
        case Step::Previous:
            focusOn((Nav.focus + count - 1) % count, timeMs);
            break;
        case Step::Up:
        case Step::Down:
        case Step::Left:
        case Step::Right:
            focusOn(zoneTowards(plan, Nav.focus, step), timeMs);
            break;
        case Step::First:
            focusOn(0, timeMs);
            break;
        case Step::Last:
            focusOn(count - 1, timeMs);
            break;
        case Step::Choose: {
            const Zone& z = plan.zones[Nav.focus];
            makeClick(LeftClick, middleX(z), middleY(z), timeMs);
            break;
        }
        default:
            break;
    }
}

int clampTo(int value, int count) {
    return value < 0 ? 0 : (value >= count ? count - 1 : value);
}

void stepOverGrid(Step step, uint64_t timeMs) {
    const FocusGrid& grid = Nav.plan->grid;
    const MouseReading at = pointerState();
    int column = clampTo((at.x + grid.hotX - grid.x) / grid.step, grid.columns);
    int row = clampTo((at.y + grid.hotY - grid.y) / grid.step, grid.rows);
    switch (step) {
        case Step::Up:
            row = clampTo(row - 1, grid.rows);
            break;
        case Step::Down:
            row = clampTo(row + 1, grid.rows);
            break;
        case Step::Left:
            column = clampTo(column - 1, grid.columns);
            break;
        case Step::Right:
            column = clampTo(column + 1, grid.columns);
            break;
        case Step::First:
            column = 0;
            break;
        case Step::Last:
            column = grid.columns - 1;
            break;
        case Step::PageUp:
            row = 0;
            break;
        case Step::PageDown:
            row = grid.rows - 1;
            break;
        case Step::Choose:
            makePlannedClick(PlannedClick{LeftClick}, timeMs);
            return;
        default:
            return;
    }
    makeMove(static_cast<int16_t>(grid.x + grid.step * column),
             static_cast<int16_t>(grid.y + grid.step * row), timeMs);
}

bool stepClicked(Step step, uint64_t timeMs) {
    const FocusPlan& plan = *Nav.plan;
    for (int k = 0; k < plan.stepClickCount; ++k) {
        const StepClick& click = plan.stepClicks[k];
        if (click.step != step) continue;
        Nav.focus = click.zone;
        const Zone& z = plan.zones[click.zone];
        makeClick(click.button, middleX(z), middleY(z), timeMs);
        return true;
    }
    return false;
}

void plotSaved(uint8_t* screen, int x, int y, uint8_t colour) {
    if (x < 0 || x >= ScreenWidth || y < 0 || y >= ScreenHeight) return;
    if (Nav.savedCount == MaxFramePixels) return;
    const int offset = y * ScreenWidth + x;
    Nav.saved[Nav.savedCount++] = SavedPixel{offset, screen[offset]};
    screen[offset] = colour;
}

void drawRing(uint8_t* screen, int left, int top, int right, int bottom, uint8_t colour) {
    for (int x = left; x <= right; ++x) {
        plotSaved(screen, x, top, colour);
        if (bottom != top) plotSaved(screen, x, bottom, colour);
    }
    for (int y = top + 1; y < bottom; ++y) {
        plotSaved(screen, left, y, colour);
        if (right != left) plotSaved(screen, right, y, colour);
    }
}

}  // namespace

FocusScope::FocusScope(const FocusPlan& plan) : replaced_(Nav.plan), replacedFocus_(Nav.focus) {
    Nav.plan = &plan;
    Nav.focus = zoneUnderPointer(plan);
    if (Nav.focus < 0 && plan.zoneCount > 0) Nav.focus = plan.firstFocus;
}

FocusScope::~FocusScope() {
    Nav.plan = replaced_;
    Nav.focus = replacedFocus_;
}

int framedZone() {
    if (!Nav.shown || Nav.plan == nullptr || Nav.plan->zoneCount == 0) return -1;
    return Nav.focus < 0 || Nav.focus >= Nav.plan->zoneCount ? -1 : Nav.focus;
}

bool stepOfKey(int character, int scanCode, Step* step) {
    switch (character) {
        case 13:
        case ' ':
            *step = Step::Choose;
            return true;
        case 27:
            *step = Step::Cancel;
            return true;
        case 9:
            *step = Step::Next;
            return true;
        case 0:
            break;
        default:
            return false;
    }
    switch (scanCode) {
        case 72:
            *step = Step::Up;
            return true;
        case 80:
            *step = Step::Down;
            return true;
        case 75:
            *step = Step::Left;
            return true;
        case 77:
            *step = Step::Right;
            return true;
        case 71:
            *step = Step::First;
            return true;
        case 79:
            *step = Step::Last;
            return true;
        case 73:
            *step = Step::PageUp;
            return true;
        case 81:
            *step = Step::PageDown;
            return true;
        case 15:
            *step = Step::Previous;
            return true;
        case 93:
            *step = Step::Cancel;
            return true;
        default:
            return false;
    }
}

Step stepOfPadButton(PadButton button) {
    switch (button) {
        case PadButton::Up:
            return Step::Up;
        case PadButton::Down:
            return Step::Down;
        case PadButton::Left:
            return Step::Left;
        case PadButton::Right:
            return Step::Right;
        case PadButton::A:
            return Step::Choose;
        case PadButton::B:
        case PadButton::Start:
            return Step::Cancel;
        case PadButton::LeftShoulder:
            return Step::PageDown;
        case PadButton::RightShoulder:
            return Step::PageUp;
    }
    return Step::Cancel;
}

void takeStep(Step step, uint64_t timeMs, bool heard) {
    if (!heard) {
        // Dropped like a click; choosing still cuts a quick stretch short,
        // and the way back still leaves a stretch that may be left.
        if (step == Step::Choose) notePressAt(timeMs);
        if (step == Step::Cancel) noteLeaveAt(timeMs);
        return;
    }
    // After the mouse (or a finger) moved, the keys go on from the zone it
    // was left on.
    if (!Nav.shown && Nav.plan != nullptr) {
        const int under = zoneUnderPointer(*Nav.plan);
        if (under >= 0) Nav.focus = under;
    }
    Nav.shown = true;
    if (step == Step::Cancel) {
        if (Nav.plan != nullptr) makePlannedClick(Nav.plan->cancel, timeMs);
        return;
    }
    if (Nav.plan == nullptr) {
        if (step == Step::Choose) makePlannedClick(PlannedClick{LeftClick}, timeMs);
        return;
    }
    if (stepClicked(step, timeMs)) return;
    if (Nav.plan->grid.columns > 0) {
        stepOverGrid(step, timeMs);
    } else if (Nav.plan->zoneCount > 0) {
        stepOverZones(step, timeMs);
    } else if (step == Step::Choose) {
        makePlannedClick(PlannedClick{LeftClick}, timeMs);
    }
}

void takeFinger(const InputEvent& event) {
    Gesture& g = Nav.gesture;
    Nav.shown = false;
    const uint32_t bit = event.finger >= 0 && event.finger < 32 ? 1u << event.finger : 0;
    switch (event.kind) {
        case InputKind::FingerDown:
            // A finger already down, or one past those followed, changes nothing.
            if (bit == 0 || (g.touching & bit) != 0) break;
            if (g.touching == 0) {
                g = Gesture{};
                g.first = event.finger;
                g.downMs = event.timeMs;
                g.downX = event.x;
                g.downY = event.y;
                makeMove(event.x, event.y, event.timeMs);
            } else {
                g.twoFingers = true;
            }
            g.touching |= bit;
            break;
        case InputKind::FingerMoved:
            if ((g.touching & bit) == 0 || event.finger != g.first || g.twoFingers) break;
            if (std::abs(event.x - g.downX) > TouchSlop ||
                std::abs(event.y - g.downY) > TouchSlop) {
                g.still = false;
            }
            makeMove(event.x, event.y, event.timeMs);
            break;
        case InputKind::FingerCancelled:
            if ((g.touching & bit) == 0) break;
            g.touching &= ~bit;
            if (g.touching == 0) g.clicked = true;
            break;
        case InputKind::FingerUp: {
            if ((g.touching & bit) == 0) break;
            g.touching &= ~bit;
            if (g.touching != 0 || g.clicked) break;
            // A second finger, or one held still long enough (the reading
            // that was due then has not come yet), is the right button.
            if (g.twoFingers || (g.still && event.timeMs - g.downMs >= LongPressMs)) {
                makePlannedClick(PlannedClick{RightClick}, event.timeMs);
            } else {
                makeClick(LeftClick, event.x, event.y, event.timeMs);
            }
            break;
        }
        default:
            break;
    }
}

void mouseMovedTo(int16_t x, int16_t y) {
    if (x == Nav.mouseX && y == Nav.mouseY) return;
    Nav.mouseX = x;
    Nav.mouseY = y;
    Nav.shown = false;
}

uint64_t longPressDueMs() {
    const Gesture& g = Nav.gesture;
    if (std::popcount(g.touching) != 1 || !g.still || g.twoFingers || g.clicked) return NoDeadline;
    return g.downMs + LongPressMs;
}

bool takeLongPress(uint64_t nowMs) {
    if (nowMs < longPressDueMs()) return false;
    Nav.gesture.clicked = true;
    makePlannedClick(PlannedClick{RightClick}, nowMs);
    return true;
}

bool stepsLead() {
    return Nav.shown;
}

void stepPointerTo(int16_t x, int16_t y) {
    makeMove(x, y, platformNowMs());
}

void drawFocusFrame() {
    eraseFocusFrame();
    const int zone = framedZone();
    if (zone < 0 || !readingMouse()) return;
    const Zone& z = Nav.plan->frames != nullptr ? Nav.plan->frames[zone] : Nav.plan->zones[zone];
    uint8_t* screen = platformScreen();
    const int width =
        Nav.plan->frameWidth < FocusFrameWidth ? Nav.plan->frameWidth : FocusFrameWidth;
    for (int ring = 0; ring < width; ++ring) {
        const int out = width - 1 - ring;  // pixels outside the zone
        const bool edge = width == FocusFrameWidth ? ring == 0 || ring == width - 1 : ring > 0;
        drawRing(screen, z.left - out, z.top - out, z.right + out, z.bottom + out,
                 edge ? FocusFrameDark : FocusFrameLight);
    }
}

void eraseFocusFrame() {
    if (Nav.savedCount == 0) return;
    uint8_t* screen = platformScreen();
    // Backwards: a pixel saved twice gets its first colour back.
    for (int k = Nav.savedCount - 1; k >= 0; --k) screen[Nav.saved[k].offset] = Nav.saved[k].colour;
    Nav.savedCount = 0;
}

void resetNavigation() {
    const FocusPlan* plan = Nav.plan;
    Nav = Navigation{};
    Nav.plan = plan;  // the scopes open now still end
}
