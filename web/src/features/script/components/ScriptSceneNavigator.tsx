// The scene list of a screenplay: one button per scene heading, numbered as the page numbers it,
// jumping to its element.
import Film from "lucide-react/icons/film";
import { useMemo } from "react";

import { cn } from "@/lib/util/cn";
import { documentScenes } from "../model/scriptElements";
import type { ScreenplayDocument } from "../model/screenplayDocument";

export interface ScriptSceneNavigatorProps {
  screenplay: ScreenplayDocument;
  onJumpToLine: (elementIndex: number) => void;
  className?: string;
}

export function ScriptSceneNavigator({ screenplay, onJumpToLine, className }: ScriptSceneNavigatorProps) {
  const scenes = useMemo(() => documentScenes(screenplay), [screenplay]);
  if (scenes.length === 0) {
    return (
      <div className={cn("flex flex-col items-center justify-center gap-2 p-6 text-center text-xs text-[var(--text-tertiary)]", className)}>
        <Film className="h-5 w-5" aria-hidden />
        <p>
          Scene headings will
          <br />
          appear here
        </p>
      </div>
    );
  }
  return (
    <div role="listbox" aria-label="Scene list" className={cn("flex flex-col gap-0.5 overflow-y-auto p-1", className)}>
      {scenes.map((scene) => (
        <button
          key={`${scene.elementIndex}`}
          type="button"
          title={scene.heading}
          onClick={() => onJumpToLine(scene.elementIndex)}
          className="flex items-start gap-2 rounded px-2 py-1 text-left text-xs hover:bg-[var(--bg-hover)]"
        >
          <span className="w-6 shrink-0 text-right tabular-nums text-[var(--text-tertiary)]">{scene.number}</span>
          <span className="min-w-0 flex-1">
            <span className="block truncate">{scene.location}</span>
            {scene.timeOfDay && <span className="block text-[10px] text-[var(--text-tertiary)]">{scene.timeOfDay}</span>}
          </span>
        </button>
      ))}
    </div>
  );
}
