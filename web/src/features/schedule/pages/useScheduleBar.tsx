// The schedule's part of the top bar: the "Shoot days" drawer toggle and the add-day button.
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
  const { drawers, leftOpen, toggleLeft } = usePageDrawers();
  const collapse = useTopbarCollapse();
  const hasRail = !!drawers.left;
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
    if (!active || !canEdit) {
      setPrimaryAction(null);
      return undefined;
    }
    setPrimaryAction(<AddDayPopover dayCount={dayCount} iconOnly={collapse.rightPrimaryIconOnly} onCreate={createDay} />);
    return () => setPrimaryAction(null);
  }, [active, canEdit, collapse.rightPrimaryIconOnly, createDay, dayCount, setPrimaryAction]);

  useEffect(() => {
    setMobileCount(active ? null : dayCount > 0 ? dayCount : null);
    return () => setMobileCount(null);
  }, [active, dayCount, setMobileCount]);
}
