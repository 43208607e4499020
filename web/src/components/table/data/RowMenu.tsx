// A row's right-click menu, holding the items the page gives for that row.
import type { ReactNode } from "react";

import { ContextMenu, ContextMenuContent, ContextMenuTrigger } from "../../primitives/ContextMenu";

export function RowMenu({ items, children }: { items: ReactNode; children: ReactNode }) {
  return (
    <ContextMenu>
      <ContextMenuTrigger asChild>
        {/* The row keeps its own box; this wrapper only hears the right click. */}
        <div className="contents">{children}</div>
      </ContextMenuTrigger>
      <ContextMenuContent>{items}</ContextMenuContent>
    </ContextMenu>
  );
}
