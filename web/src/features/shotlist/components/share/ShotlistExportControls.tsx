// The Export panel's controls for the shot list: the layout (list or shot cards) and which scenes
// the PDF keeps.
import { Icon } from "@/components/icons/Icon";
import { ViewSwitcher } from "@/components/primitives/ViewSwitcher/ViewSwitcher";
import type { ExportControlsProps } from "@/features/hub/model/exportActions";
import type { Scene } from "../../data/shotlistRows";
import { EXPORT_FILTER_MODES, EXPORT_TIMES_OF_DAY } from "../../model/shotlistExport";

const SELECT_CLASS = "h-8 w-full rounded-md border border-input bg-background px-2 text-sm";

export function ExportLayoutSwitch({ options, setOption }: ExportControlsProps) {
  return (
    <ViewSwitcher
      aria-label="Export layout"
      items={[
        { value: "table", label: "List", icon: <Icon name="list" size="sm" /> },
        { value: "storyboard", label: "Shot Cards", icon: <Icon name="layout-grid" size="sm" /> },
      ]}
      value={options.layout === "storyboard" ? "storyboard" : "table"}
      onValueChange={(value) => setOption("layout", value)}
    />
  );
}

export function ExportSceneFilters({ options, setOption, scenes }: ExportControlsProps & { scenes: readonly Scene[] }) {
  const mode = typeof options.filterMode === "string" ? options.filterMode : "all";
  const selected = Array.isArray(options.selectedSceneIds) ? (options.selectedSceneIds as string[]) : [];
  return (
    <div className="flex flex-col gap-2 text-sm">
      <label className="flex flex-col gap-1">
        Scenes to include
        <select className={SELECT_CLASS} value={mode} onChange={(event) => setOption("filterMode", event.target.value)}>
          {EXPORT_FILTER_MODES.map((entry) => (
            <option key={entry.value} value={entry.value}>
              {entry.label}
            </option>
          ))}
        </select>
      </label>
      {mode === "time_of_day" ? (
        <label className="flex flex-col gap-1">
          Time of day
          <select
            className={SELECT_CLASS}
            value={typeof options.timeOfDay === "string" ? options.timeOfDay : "Day"}
            onChange={(event) => setOption("timeOfDay", event.target.value)}
          >
            {EXPORT_TIMES_OF_DAY.map((time) => (
              <option key={time}>{time}</option>
            ))}
          </select>
        </label>
      ) : null}
      {mode === "custom" ? (
        <fieldset className="flex flex-col gap-1">
          <legend>Select scenes</legend>
          <div className="max-h-[200px] overflow-y-auto">
            {scenes.length === 0 ? <p className="text-muted-foreground">No scenes available.</p> : null}
            {scenes.map((scene) => (
              <label key={scene.id} className="flex items-center gap-2">
                <input
                  type="checkbox"
                  checked={selected.includes(scene.id)}
                  onChange={(event) =>
                    setOption("selectedSceneIds", event.target.checked ? [...selected, scene.id] : selected.filter((id) => id !== scene.id))
                  }
                />
                {scene.name}
              </label>
            ))}
          </div>
        </fieldset>
      ) : null}
    </div>
  );
}
