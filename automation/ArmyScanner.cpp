#include "automation/ArmyScanner.h"

TArmyScan ScanArmies(TScreen&)
{
    return TArmyScan{};
}
