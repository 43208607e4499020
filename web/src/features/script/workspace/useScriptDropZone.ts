// Dragging files over the page: a counter of drag-enter and drag-leave events keeps the overlay
// steady while the pointer crosses child elements; a drop hands on the first file when it is a
// script file and ignores anything else.
import { useCallback, useRef, useState, type DragEvent } from "react";

import { isScriptFileName } from "../model/scriptFiles";

const carriesFiles = (event: DragEvent) => Array.from(event.dataTransfer?.types ?? []).includes("Files");

export function useScriptDropZone(enabled: boolean, onFile: (file: File) => void) {
  const depth = useRef(0);
  const [active, setActive] = useState(false);
  const reset = useCallback(() => {
    depth.current = 0;
    setActive(false);
  }, []);

  const handlers = {
    onDragEnter: (event: DragEvent) => {
      if (!enabled || !carriesFiles(event)) return;
      event.preventDefault();
      depth.current += 1;
      setActive(true);
    },
    onDragOver: (event: DragEvent) => {
      if (enabled && carriesFiles(event)) event.preventDefault();
    },
    onDragLeave: (event: DragEvent) => {
      if (!enabled || !carriesFiles(event)) return;
      depth.current = Math.max(0, depth.current - 1);
      if (depth.current === 0) setActive(false);
    },
    onDrop: (event: DragEvent) => {
      if (!enabled) return;
      event.preventDefault();
      reset();
      const file = event.dataTransfer?.files?.[0];
      if (file && isScriptFileName(file.name)) onFile(file);
    },
  };
  return { active: enabled && active, handlers };
}
