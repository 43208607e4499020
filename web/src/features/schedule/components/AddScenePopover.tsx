// "Add scene": a searchable list of the scenes not yet on the day.
import { useState } from "react";
import { useNavigate } from "react-router-dom";

import { Icon } from "@/components/icons/Icon";
import { Button } from "@/components/primitives/Button";
import { Input } from "@/components/primitives/Input";
import { Popover, PopoverContent, PopoverTrigger } from "@/components/primitives/Popover";
import type { Scene } from "@/features/shotlist/data/shotlistRows";

const settingOf = (scene: Scene) => (scene.setting ?? "").toUpperCase().replace(/\.$/, "");

export function sceneMatches(scene: Scene, query: string): boolean {
  const needle = query.trim().toLowerCase();
  if (!needle) return true;
  return [scene.name, scene.setting, scene.time_of_day, scene.location_name].filter(Boolean).join(" ").toLowerCase().includes(needle);
}

export function AddScenePopover(props: {
  projectId: string;
  scenes: readonly Scene[];
  scenesSettled: boolean;
  onDaySceneIds: ReadonlySet<string>;
  onPick(sceneId: string): void;
}) {
  const navigate = useNavigate();
  const [open, setOpen] = useState(false);
  const [query, setQuery] = useState("");
  const close = () => {
    setOpen(false);
    setQuery("");
  };
  const free = props.scenes.filter((scene) => !props.onDaySceneIds.has(scene.id));
  const listed = free.filter((scene) => sceneMatches(scene, query));
  const noScenes = props.scenesSettled && props.scenes.length === 0;
  return (
    <Popover open={open} onOpenChange={(next) => (next ? setOpen(true) : close())}>
      <PopoverTrigger asChild>
        <button
          type="button"
          aria-label="Add scene to this day"
          className="flex flex-1 items-center justify-center gap-2 rounded-md border border-dashed border-border py-2 text-sm text-muted-foreground hover:bg-muted"
        >
          <Icon name="plus" size="sm" /> Add scene
        </button>
      </PopoverTrigger>
      <PopoverContent align="start" style={{ width: 280 }}>
        {noScenes ? (
          <div className="flex flex-col items-center gap-2 p-3 text-center text-sm">
            <Icon name="clapperboard" />
            <p>There are no scenes to schedule.</p>
            <p className="text-xs text-muted-foreground">Create the first scene in the shotlist.</p>
            <Button
              size="sm"
              onClick={() => {
                close();
                navigate(`/project/${props.projectId}/shotlist?create=scene`);
              }}
            >
              Create scene
            </Button>
          </div>
        ) : (
          <div className="space-y-2">
            <Input
              autoFocus
              aria-label="Search scenes"
              placeholder="Search scenes…"
              value={query}
              onChange={(event) => setQuery(event.target.value)}
            />
            <div className="max-h-[260px] overflow-y-auto" role="listbox" aria-label="Scenes">
              {listed.length === 0 ? (
                <p className="p-2 text-xs text-muted-foreground">
                  {free.length === 0 ? "Every scene is already on this day." : "No matching scenes."}
                </p>
              ) : (
                listed.map((scene) => (
                  <button
                    key={scene.id}
                    type="button"
                    role="option"
                    aria-selected={false}
                    className="block w-full rounded px-2 py-1.5 text-left hover:bg-muted"
                    onClick={() => {
                      props.onPick(scene.id);
                      close();
                    }}
                  >
                    <span className="block truncate text-sm">{scene.name || "Untitled scene"}</span>
                    <span className="block truncate text-xs text-muted-foreground">
                      {[settingOf(scene), scene.time_of_day, scene.location_name || "—"].filter(Boolean).join(" · ")}
                    </span>
                  </button>
                ))
              )}
            </div>
          </div>
        )}
      </PopoverContent>
    </Popover>
  );
}
