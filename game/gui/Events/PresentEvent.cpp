#include "gui/Events/PresentEvent.h"

double PresentEvent::s_shownLastTime = 0;
int PresentEvent::s_delayLvl = 0;

double PresentEvent::GetShownLastTime() {
    return s_shownLastTime;
}

void PresentEvent::SetShownLastTime(double milliseconds) {
    s_shownLastTime = milliseconds;
}

int PresentEvent::GetDelayLvl() {
    return s_delayLvl;
}

void PresentEvent::SetDelayLvl(int step) {
    s_delayLvl = step;
}
