// The first tile of the project grid: a click opens the new-project wizard, a dropped file is
// imported as a brief. Alone in an empty grid it spans the whole row and invites the first project.
import { useState, type DragEvent } from "react";

import { Icon } from "@/components/icons/Icon";

export interface NewProjectTileProps {
  empty: boolean;
  onClick(): void;
  onDropBrief(file: File): void;
}

export function NewProjectTile({ empty, onClick, onDropBrief }: NewProjectTileProps) {
  const [dragging, setDragging] = useState(false);
  const over = (event: DragEvent) => {
    if (!event.dataTransfer.types.includes("Files")) return;
    event.preventDefault();
    setDragging(true);
  };
  const drop = (event: DragEvent) => {
    event.preventDefault();
    setDragging(false);
    const file = event.dataTransfer.files[0];
    if (file) onDropBrief(file);
  };
  const title = dragging ? "Drop to create from brief" : empty ? "Create your first project" : "New Project";
  const subtitle = empty ? "or upload a brief to automatically create one" : "or drop a brief to auto-create";

  return (
    <button
      type="button"
      onClick={onClick}
      onDragEnter={over}
      onDragOver={over}
      onDragLeave={() => setDragging(false)}
      onDrop={drop}
      style={{
        gridColumn: empty ? "1 / -1" : undefined,
        minHeight: empty ? 200 : undefined,
        aspectRatio: empty ? undefined : "16 / 9",
        display: "flex",
        flexDirection: "column",
        alignItems: "center",
        justifyContent: "center",
        gap: 6,
        border: `1px dashed ${dragging ? "var(--ai)" : "var(--border)"}`,
        borderRadius: "var(--radius-lg)",
        background: "transparent",
        color: dragging ? "var(--ai-text, var(--ai))" : "var(--text-sec)",
        cursor: "pointer",
      }}
    >
      <Icon name={dragging ? "image-plus" : "plus"} size={empty ? "xl" : "lg"} />
      <span style={{ color: dragging ? undefined : "var(--text-pri)", fontWeight: 600 }}>{title}</span>
      {dragging ? null : <span style={{ fontSize: 12 }}>{subtitle}</span>}
    </button>
  );
}
