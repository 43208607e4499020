// The shot list's toolbar: the view switcher, the columns and display options and the script
// panel for everyone; a new scene for editors.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { OverflowToolbar, type OverflowToolbarItem } from "@/components/primitives/OverflowToolbar/OverflowToolbar";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { offeredViews } from "../model/displayPreferences";
import { SHOTLIST_VIEWS, type ShotlistView } from "../model/viewMode";

export function ShotListToolbar({
  canEdit,
  onAddScene,
  addingScene,
  view,
  onViewChange,
  scriptOpen,
  onToggleScript,
  columnsMenu,
  displayMenu,
  enabledViews,
}: {
  canEdit: boolean;
  onAddScene: () => void;
  addingScene: boolean;
  view: ShotlistView;
  onViewChange: (view: ShotlistView) => void;
  scriptOpen: boolean;
  onToggleScript: () => void;
  columnsMenu: ReactNode;
  displayMenu: ReactNode;
  enabledViews: readonly string[];
}) {
  const items: OverflowToolbarItem[] = [
    {
      id: "views",
      control: (
        <span className="inline-flex" data-tour="shotlist-view-switcher">
          <ViewSwitcher
            aria-label="Shotlist view mode"
            compact
            collapsible
            items={SHOTLIST_VIEWS.filter((entry) => offeredViews(enabledViews).includes(entry.value)).map((entry) => ({
              value: entry.value,
              label: entry.label,
              icon: <Icon name={entry.icon} size="sm" />,
            }))}
            value={view}
            onValueChange={onViewChange}
          />
        </span>
      ),
    },
    { id: "columns", control: columnsMenu },
    { id: "display", control: displayMenu },
    {
      id: "script",
      control: (
        <Button
          variant={scriptOpen ? "primary" : "secondary"}
          size="sm"
          aria-pressed={scriptOpen}
          onClick={onToggleScript}
          data-tour="shotlist-script-toggle"
        >
          <Icon name="panel-right" size="md" />
          {scriptOpen ? "Close script panel" : "Open script panel"}
        </Button>
      ),
    },
  ];
  if (canEdit) {
    items.push({
      id: "add-scene",
      control: (
        <Button size="sm" onClick={onAddScene} disabled={addingScene} data-tour="shotlist-add-scene" title="Create new scene">
          <Icon name="plus" size="md" />
          Add Scene
        </Button>
      ),
    });
  }
  return (
    // Beside the script panel the page gets narrow: the controls that no longer fit move into the
    // toolbar's "More" menu rather than running under the panel.
    <div className="flex items-center justify-between gap-2 px-6 py-3">
      <h1 className="shrink-0 whitespace-nowrap text-lg font-semibold">Shot List</h1>
      <OverflowToolbar label="Shot list controls" items={items} gap={8} />
    </div>
  );
}
