// The scene choice of the breakdown and page widgets: the canonical screenplay's scenes.
import type { ScriptSceneOption } from "../../data/useScriptWidgets";

export function ScriptSceneSelect({
  scenes,
  value,
  onChange,
}: {
  scenes: readonly ScriptSceneOption[];
  value: string | null;
  onChange: (id: string) => void;
}) {
  return (
    <select
      aria-label="Scene"
      disabled={scenes.length === 0}
      value={value ?? ""}
      onChange={(event) => onChange(event.target.value)}
      className="mb-2 w-full rounded-md border border-border bg-transparent px-2 py-1 text-xs"
    >
      <option value="" disabled>
        Select a scene…
      </option>
      {scenes.map((scene) => (
        <option key={scene.id} value={scene.id}>
          {`Sc ${scene.scene_number ?? ""} · ${scene.heading?.trim() || "Untitled"}`}
        </option>
      ))}
    </select>
  );
}
