// The schedule's view for this user, limited to the views the flags offer.
import { useCallback, useEffect, useRef } from "react";

import { useScheduleViewFlags } from "@/lib/flags/useScheduleViewFlags";
import { usePersistedViewMode } from "@/lib/preferences/usePersistedViewMode";

import { resolveScheduleView, scheduleViewScope, stripboardSwitchOn, type ScheduleView } from "../model/scheduleViews";

export function useScheduleView(projectId: string) {
  const ganttOffered = useScheduleViewFlags();
  const persisted = usePersistedViewMode({ scopeKey: scheduleViewScope(projectId), defaultValue: "board" });
  // The top bar keeps the switcher's handler across renders, so it must not change with each one.
  const save = useRef(persisted.setAndSave);
  useEffect(() => {
    save.current = persisted.setAndSave;
  });
  const choose = useCallback((view: ScheduleView) => save.current(view), []);
  return {
    view: resolveScheduleView(persisted.viewMode, ganttOffered),
    ganttOffered,
    stripboard: stripboardSwitchOn(),
    choose,
  };
}
