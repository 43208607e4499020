// The schedule's part of the top bar: the "Shoot days" drawer toggle, the add-day button and the
// "Roster" drawer toggle.
import { useEffect } from "react";

import { useBarControls } from "@/components/frame/BarControls";
import { usePageDrawers } from "@/components/frame/PageDrawers";
import { Icon } from "@/components/icons/Icon";
import { Button, useTopbarCollapse } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";

import { AddDayPopover } from "../components/AddDayPopover";

export function useScheduleBar(options: {
  active: boolean;
  canEdit: boolean;
  dayCount: number;
  createDay(input: { date: string; label: string | null }): Promise<unknown>;
}) {
  const { setControls, setPrimaryAction, setMobileCount } = useBarControls();
  const { drawers, leftOpen, toggleLeft, rightOpen, toggleRight } = usePageDrawers();
  const collapse = useTopbarCollapse();
  const hasRail = !!drawers.left;
  const hasRoster = !!drawers.right;
  const { active, canEdit, dayCount, createDay } = options;

  useEffect(() => {
    if (!active || !hasRail) {
      setControls(null);
      return undefined;
    }
    setControls(
      <LabeledTooltip label="Shoot days">
        <Button
          variant="secondary"
          size="chip"
          pressed={leftOpen}
          aria-label={leftOpen ? "Hide shoot days panel" : "Show shoot days panel"}
          leadingIcon={<Icon name="panel-left" size="sm" />}
          onClick={toggleLeft}
        >
          <span className="hidden md:inline">Shoot days</span>
        </Button>
      </LabeledTooltip>,
    );
    return () => setControls(null);
  }, [active, hasRail, leftOpen, setControls, toggleLeft]);

  useEffect(() => {
    if (!active || (!canEdit && !hasRoster)) {
      setPrimaryAction(null);
      return undefined;
    }
    setPrimaryAction(
      <>
        {canEdit && <AddDayPopover dayCount={dayCount} iconOnly={collapse.rightPrimaryIconOnly} onCreate={createDay} />}
        {hasRoster && (
          <LabeledTooltip label="Roster">
            <Button
              variant="secondary"
              size="chip"
              pressed={rightOpen}
              aria-label={rightOpen ? "Hide roster panel" : "Show roster panel"}
              leadingIcon={<Icon name="panel-right" size="sm" />}
              onClick={toggleRight}
            >
              <span className="hidden md:inline">Roster</span>
            </Button>
          </LabeledTooltip>
        )}
      </>,
    );
    return () => setPrimaryAction(null);
  }, [active, canEdit, collapse.rightPrimaryIconOnly, createDay, dayCount, hasRoster, rightOpen, setPrimaryAction, toggleRight]);

  useEffect(() => {
    setMobileCount(active ? null : dayCount > 0 ? dayCount : null);
    return () => setMobileCount(null);
  }, [active, dayCount, setMobileCount]);
}
