// What the page frame shows while a page's code loads: the skeleton of that page, chosen from
// the address and the page's remembered view mode; project pages bring their own skeletons.
import { useLocation } from "react-router-dom";

import { viewModeMirrorKey } from "@/lib/preferences/viewModeResolution";
import { BoardSkeleton } from "./BoardSkeleton";
import { CardGridSkeleton } from "./CardGridSkeleton";
import { chooseFallback, type FallbackSkeleton } from "./fallbackChoice";
import { useProjectPageSkeletons } from "./projectPageSkeletons";
import { KanbanSkeleton } from "./KanbanSkeleton";
import { ListRowSkeleton } from "./ListRowSkeleton";
import { NeutralSkeleton } from "./NeutralSkeleton";
import { OverviewSkeleton } from "./OverviewSkeleton";
import { TableViewSkeleton } from "./TableViewSkeleton";

function storedViewMode(scope: string): string | null {
  try {
    return window.localStorage.getItem(viewModeMirrorKey(scope));
  } catch {
    return null;
  }
}

function SkeletonOf({ skeleton }: { skeleton: FallbackSkeleton }) {
  switch (skeleton.kind) {
    case "overview":
      return <OverviewSkeleton />;
    case "table":
      return <TableViewSkeleton {...skeleton.props} />;
    case "list":
      return <ListRowSkeleton {...skeleton.props} />;
    case "card-grid":
      return <CardGridSkeleton {...skeleton.props} />;
    case "board":
      return <BoardSkeleton />;
    case "kanban":
      return <KanbanSkeleton />;
    case "neutral":
      return <NeutralSkeleton />;
  }
}

export function ContentFallback() {
  const { pathname } = useLocation();
  const projectPages = useProjectPageSkeletons();
  const { skeleton, wrapper } = chooseFallback(pathname, storedViewMode, projectPages);
  return (
    <div aria-hidden data-testid="nav-content-fallback" className="w-full" style={{ paddingTop: 8, paddingBottom: 8 }}>
      {wrapper ? (
        <div
          className={wrapper.scrollsSideways ? "overflow-x-auto" : undefined}
          style={{ paddingTop: wrapper.top, paddingBottom: wrapper.bottom }}
        >
          <SkeletonOf skeleton={skeleton} />
        </div>
      ) : (
        <SkeletonOf skeleton={skeleton} />
      )}
    </div>
  );
}
