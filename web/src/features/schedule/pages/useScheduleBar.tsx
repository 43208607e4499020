// The schedule's part of the top bar: the "Shoot days" drawer toggle, the view switcher, the
// selection count, the add-day button and the "Roster" drawer toggle. The two toggles drop their
// text as the bar narrows, with the view switcher and the other bar buttons.
import { useEffect } from "react";

import { useBarControls } from "@/components/frame/BarControls";
import { usePageDrawers } from "@/components/frame/PageDrawers";
import { Icon } from "@/components/icons/Icon";
import { Button, useTopbarCollapse } from "@/components/primitives/Button";
import { LabeledTooltip } from "@/components/primitives/Tooltip";
import { ViewSwitcher, type ViewSwitcherItem } from "@/components/primitives/ViewSwitcher/ViewSwitcher";

import { AddDayPopover } from "../components/AddDayPopover";
import type { ScheduleView } from "../model/scheduleViews";

const STRIPBOARD_ITEM: ViewSwitcherItem<ScheduleView> = {
  value: "board",
  label: "Stripboard",
  icon: <Icon name="layout-grid" size="sm" />,
};
const GANTT_ITEM: ViewSwitcherItem<ScheduleView> = { value: "timeline", label: "Gantt", icon: <Icon name="rows-3" size="sm" /> };

export function useScheduleBar(options: {
  active: boolean;
  canEdit: boolean;
  dayCount: number;
  createDay(input: { date: string; label: string | null }): Promise<unknown>;
  view: ScheduleView;
  ganttOffered: boolean;
  chooseView(view: ScheduleView): void;
  selectedCount: number;
}) {
  const { setControls, setPrimaryAction, setMobileCount } = useBarControls();
  const { drawers, leftOpen, toggleLeft, rightOpen, toggleRight } = usePageDrawers();
  const collapse = useTopbarCollapse();
  const hasRail = !!drawers.left;
  const hasRoster = !!drawers.right;
  const { active, canEdit, dayCount, createDay, view, ganttOffered, chooseView, selectedCount } = options;
  const showCount = selectedCount > 1;

  useEffect(() => {
    if (!active || (!hasRail && !ganttOffered && !showCount)) {
      setControls(null);
      return undefined;
    }
    setControls(
      <div className="flex items-center gap-2">
        {hasRail && (
          <LabeledTooltip label="Shoot days">
            <Button
              variant="secondary"
              size="chip"
              pressed={leftOpen}
              aria-label={leftOpen ? "Hide shoot days panel" : "Show shoot days panel"}
              leadingIcon={<Icon name="panel-left" size="sm" />}
              onClick={toggleLeft}
            >
              {!collapse.switcherCollapsed && <span className="hidden md:inline">Shoot days</span>}
            </Button>
          </LabeledTooltip>
        )}
        {ganttOffered && (
          <ViewSwitcher
            collapsible
            compact
            aria-label="Schedule view mode"
            items={[STRIPBOARD_ITEM, GANTT_ITEM]}
            value={view}
            onValueChange={chooseView}
          />
        )}
        {showCount && <span className="whitespace-nowrap text-xs text-muted-foreground">{`${selectedCount} selected`}</span>}
      </div>,
    );
    return () => setControls(null);
  }, [
    active,
    chooseView,
    collapse.switcherCollapsed,
    ganttOffered,
    hasRail,
    leftOpen,
    selectedCount,
    setControls,
    showCount,
    toggleLeft,
    view,
  ]);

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
              {!collapse.rightSecondaryIconOnly && <span className="hidden md:inline">Roster</span>}
            </Button>
          </LabeledTooltip>
        )}
      </>,
    );
    return () => setPrimaryAction(null);
  }, [
    active,
    canEdit,
    collapse.rightPrimaryIconOnly,
    collapse.rightSecondaryIconOnly,
    createDay,
    dayCount,
    hasRoster,
    rightOpen,
    setPrimaryAction,
    toggleRight,
  ]);

  useEffect(() => {
    setMobileCount(active ? null : dayCount > 0 ? dayCount : null);
    return () => setMobileCount(null);
  }, [active, dayCount, setMobileCount]);
}
