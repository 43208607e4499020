// The list's top bar: the view switcher, the dashboard and the create button on a desktop, the
// number of call sheets on a phone; nothing while the creation form is open.
import { useEffect } from "react";

import { useBarControls } from "@/components/frame/BarControls";
import { Icon } from "@/components/icons/Icon";
import { BarButton } from "@/components/primitives/Button/BarButton";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { CreateButton } from "@/features/projects/components/CreateButton";
import type { CallsheetViewMode } from "../model/callsheetViewMode";

const VIEWS: { value: CallsheetViewMode; label: string; icon: React.ReactNode }[] = [
  { value: "cards", label: "Cards", icon: <Icon name="layout-grid" size="sm" /> },
  { value: "table", label: "Table", icon: <Icon name="table" size="sm" /> },
  { value: "kanban", label: "Kanban", icon: <Icon name="square-kanban" size="sm" /> },
];

export function useCallsheetListBar(options: {
  creating: boolean;
  isMobile: boolean;
  canChange: boolean;
  count: number;
  view: CallsheetViewMode;
  onView(view: CallsheetViewMode): void;
  onCreate(): void;
  onDashboard(): void;
}) {
  const { setControls, setPrimaryAction, setMobileCount } = useBarControls();
  const { creating, isMobile, canChange, count, view, onView, onCreate, onDashboard } = options;
  useEffect(() => {
    if (creating || isMobile) {
      setControls(null);
      setPrimaryAction(null);
      return undefined;
    }
    setControls(<ViewSwitcher items={VIEWS} value={view} onValueChange={onView} compact collapsible aria-label="Callsheets view mode" />);
    setPrimaryAction(
      <div className="flex items-center gap-2">
        <BarButton
          role="secondary"
          icon={<Icon name="layout-dashboard" size="sm" />}
          label="Dashboard"
          aria-label="Open callsheet dashboard"
          onClick={onDashboard}
        />
        {canChange && (
          <CreateButton label="New Callsheet" aria-label="New callsheet" data-tour="callsheet-create-button" onClick={onCreate} />
        )}
      </div>,
    );
    return () => {
      setControls(null);
      setPrimaryAction(null);
    };
  }, [canChange, creating, isMobile, view, onView, onCreate, onDashboard, setControls, setPrimaryAction]);
  useEffect(() => {
    setMobileCount(isMobile && count > 0 ? count : null);
    return () => setMobileCount(null);
  }, [count, isMobile, setMobileCount]);
}
