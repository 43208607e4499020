// What the gear page does on entering: analytics, search focusing, the realtime room, the tour's
// checks, the page shortcuts, the menu's "New Gear Item" and the project context menu item.
import { useEffect } from "react";
import { useNavigate } from "react-router-dom";

import { usePaneActive } from "@/components/frame/activePane";
import { useProjectContextMenu } from "@/components/frame/projectContextMenu";
import { useShortcuts } from "@/components/frame/shortcuts/useShortcuts";
import { useFocusEntity } from "@/components/frame/useFocusEntity";
import { useTourValidationBridge } from "@/features/collaboration/tour/components/GuidedTour";
import { useWizard } from "@/features/projects/wizard/components/WizardProvider";
import { trackEvent } from "@/lib/analytics/analytics";
import { AnalyticsEvent } from "@/lib/analytics/analyticsEvents";
import { dispatchMenuAction, useMenuAction } from "@/lib/desktop/menuActions/menuActionEvents";
import { useShortcutAction } from "@/lib/shortcuts/shortcutAction";
import { useEquipmentLiveRows } from "../data/useEquipmentLiveRows";

const FOCUS_TYPES = ["equipment", "gear_requirement", "gear_share"] as const;

export function useGearPageWiring({
  projectId,
  canEdit,
  itemCount,
  insightsOpen,
  onNewGear,
}: {
  projectId: string;
  canEdit: boolean;
  itemCount: number;
  insightsOpen: boolean;
  onNewGear: () => void;
}) {
  const navigate = useNavigate();
  const { openWizard } = useWizard();
  useEffect(() => trackEvent(AnalyticsEvent.OPEN_GEAR, { project_id: projectId }), [projectId]);
  useFocusEntity(FOCUS_TYPES);
  useEquipmentLiveRows(projectId);
  useTourValidationBridge("gearItemAdded", itemCount > 0);
  useTourValidationBridge("gearInsightsOpened", insightsOpen);

  useShortcuts("gear", (action) => {
    if (action === "new-project") openWizard();
    else if (action === "open-settings") navigate("/settings");
    else if (action === "show-shortcuts") dispatchMenuAction("show-shortcuts");
  });
  useShortcutAction("new-gear", () => {
    if (canEdit) onNewGear();
  });
  useMenuAction("new-gear", () => canEdit && onNewGear(), usePaneActive());

  const { setMenuItems } = useProjectContextMenu();
  useEffect(() => {
    if (!canEdit) return undefined;
    setMenuItems([{ key: "gear-add", label: "Add gear item", icon: "plus", onSelect: onNewGear }]);
    return () => setMenuItems([]);
  }, [canEdit, onNewGear, setMenuItems]);
}
