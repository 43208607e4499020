// One tile of the add-items panel: the item's picture over its caption, as a ghost button.
import type { ReactNode } from "react";

import { Button } from "@/components/primitives/Button";

import { ADD_ITEMS_PANEL } from "../../model/addItems";

interface Props {
  testId: string;
  name: string;
  caption: string;
  onAdd: () => void;
  children: ReactNode;
}

const P = ADD_ITEMS_PANEL;

export function AddItemTile({ testId, name, caption, onAdd, children }: Props) {
  return (
    <Button
      variant="ghost"
      data-testid={testId}
      aria-label={name}
      onClick={onAdd}
      style={{ width: P.tile, height: P.tile, padding: 9, display: "flex", flexDirection: "column", alignItems: "center", gap: 3 }}
    >
      <span style={{ width: P.artBox.w, height: P.artBox.h, display: "grid", placeItems: "center", flexShrink: 0 }}>{children}</span>
      <span
        style={{
          width: P.artBox.w,
          fontSize: 12,
          fontWeight: 500,
          textAlign: "center",
          whiteSpace: "nowrap",
          overflow: "hidden",
          textOverflow: "ellipsis",
        }}
      >
        {caption}
      </span>
    </Button>
  );
}
