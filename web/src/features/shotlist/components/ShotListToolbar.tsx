// The shot list's toolbar: the view switcher, display options and the script panel for everyone; the numbering
// style and Clean IDs, the versions panel and a new scene for editors.
import type { ReactNode } from "react";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import { normaliseNumberingStyle, SHOT_NUMBERING_STYLES, type ShotNumberingStyle } from "../model/shotNumbering";
import { offeredViews } from "../model/displayPreferences";
import { SHOTLIST_VIEWS, type ShotlistView } from "../model/viewMode";

export function ShotListToolbar({
  canEdit,
  numberingStyle,
  onChangeStyle,
  onCleanIds,
  onOpenVersions,
  onAddScene,
  addingScene,
  view,
  onViewChange,
  scriptOpen,
  onToggleScript,
  filterMenu,
  displayMenu,
  enabledViews,
}: {
  canEdit: boolean;
  numberingStyle: string | null;
  onChangeStyle: (style: ShotNumberingStyle) => void;
  onCleanIds: () => void;
  onOpenVersions: () => void;
  onAddScene: () => void;
  addingScene: boolean;
  view: ShotlistView;
  onViewChange: (view: ShotlistView) => void;
  scriptOpen: boolean;
  onToggleScript: () => void;
  filterMenu: ReactNode;
  displayMenu: ReactNode;
  enabledViews: readonly string[];
}) {
  return (
    <div className="flex items-center justify-between gap-2 px-6 py-3">
      <h1 className="text-lg font-semibold">Shot List</h1>
      <div className="flex items-center gap-2">
        <ViewSwitcher
          aria-label="Shotlist view mode"
          compact
          items={SHOTLIST_VIEWS.filter((entry) => offeredViews(enabledViews).includes(entry.value)).map((entry) => ({
            value: entry.value,
            label: entry.label,
          }))}
          value={view}
          onValueChange={onViewChange}
        />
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
        {displayMenu}
        {filterMenu}
        {canEdit ? (
          <>
            <label className="flex items-center gap-1 text-sm text-muted-foreground">
              Shot IDs
              <select
                aria-label="Numbering style"
                value={normaliseNumberingStyle(numberingStyle)}
                onChange={(event) => void onChangeStyle(event.target.value as ShotNumberingStyle)}
                className="h-8 rounded-md border border-input bg-background px-2 text-foreground"
              >
                {SHOT_NUMBERING_STYLES.map((entry) => (
                  <option key={entry.style} value={entry.style}>
                    {entry.label} ({entry.example})
                  </option>
                ))}
              </select>
            </label>
            <Button variant="secondary" size="sm" onClick={onCleanIds}>
              Clean IDs
            </Button>
          </>
        ) : null}
        {canEdit ? (
          <Button variant="secondary" size="sm" onClick={onOpenVersions}>
            <Icon name="history" size="md" />
            Versions
          </Button>
        ) : null}
        {canEdit ? (
          <Button size="sm" onClick={onAddScene} disabled={addingScene}>
            <Icon name="plus" size="md" />
            Add Scene
          </Button>
        ) : null}
      </div>
    </div>
  );
}
