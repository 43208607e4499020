// The schedule's view for this user, limited to the views the flags offer.
import { useScheduleViewFlags } from "@/lib/flags/useScheduleViewFlags";
import { usePersistedViewMode } from "@/lib/preferences/usePersistedViewMode";

import { resolveScheduleView, scheduleViewScope, stripboardSwitchOn, type ScheduleView } from "../model/scheduleViews";

export function useScheduleView(projectId: string) {
  const ganttOffered = useScheduleViewFlags();
  const persisted = usePersistedViewMode({ scopeKey: scheduleViewScope(projectId), defaultValue: "board" });
  return {
    view: resolveScheduleView(persisted.viewMode, ganttOffered),
    ganttOffered,
    stripboard: stripboardSwitchOn(),
    choose: (view: ScheduleView) => persisted.setAndSave(view),
  };
}
