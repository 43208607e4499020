// The page's own keys while its pane is active: Cmd or Ctrl with F finds, with [ and ] toggles the
// contents and the inspector drawer. The browser's own action for them is prevented.
import { useEffect, useRef } from "react";

import { usePaneActive } from "@/components/frame/activePane";

export interface ScriptPageKeys {
  onFind?: () => void;
  onToggleLeft: () => void;
  onToggleRight: () => void;
}

export function useScriptPageKeys(enabled: boolean, keys: ScriptPageKeys): void {
  const active = usePaneActive();
  const latest = useRef(keys);
  latest.current = keys;
  useEffect(() => {
    if (!enabled || !active) return;
    const onKeyDown = (event: KeyboardEvent) => {
      if (!(event.metaKey || event.ctrlKey) || event.altKey || event.shiftKey) return;
      const { onFind, onToggleLeft, onToggleRight } = latest.current;
      const action =
        event.key.toLowerCase() === "f" ? onFind : event.key === "[" ? onToggleLeft : event.key === "]" ? onToggleRight : undefined;
      if (!action) return;
      event.preventDefault();
      action();
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, [enabled, active]);
}
