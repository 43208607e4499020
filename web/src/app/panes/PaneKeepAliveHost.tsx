// In place of a project route's page: every page of the project shown so far and still open as a
// tab stays mounted in a pane of its own; one pane shows (two side by side in a split view) and
// the rest wait hidden with their state, data and subscriptions intact.
import { useCallback, useEffect, useRef, useState } from "react";
import { useLocation, type Location } from "react-router-dom";

import { useDesktopTabs } from "../tabs/DesktopTabsProvider";
import { isKeepAliveLeakEnabled } from "../tabs/keepAliveSwitches";
import {
  docIdFromKey,
  docTabKey,
  isKeepAlivePath,
  pageSegmentOf,
  parseProjectDocPath,
  parseProjectPath,
  workspaceDocIdFromKey,
} from "../tabs/model/tabKeys";
import type { DocTabMeta } from "../tabs/model/state";
import { KeptAlivePane } from "./KeptAlivePane";
import { nextVisited, paneLocationOf, planPanes } from "./paneList";
import { SplitDivider } from "./SplitDivider";
import { SplitPaneSlot } from "./SplitPaneSlot";

const FRACTION_PROPERTY = "--rk-split-fraction";

// Canvases and files reach the pane's edge; pages and documents whose editors host the sidebar
// keep the grid margin on their outer side.
const EDGE_TO_EDGE_TYPES: ReadonlySet<string> = new Set(["whiteboard", "diagram", "slides", "markup", "file"]);

// The pages of a project with no tabs yet: one record for every render, so the effect that
// depends on the pages sees no change.
const NO_PAGES: Readonly<Record<string, string>> = {};

function hasGutter(key: string, meta: DocTabMeta | undefined): boolean {
  if (docIdFromKey(key) === null && workspaceDocIdFromKey(key) === null) return true;
  return meta?.docType == null || !EDGE_TO_EDGE_TYPES.has(meta.docType);
}

export default function PaneKeepAliveHost() {
  const tabs = useDesktopTabs();
  const live = useLocation();
  const [leak] = useState(isKeepAliveLeakEnabled);
  const root = useRef<HTMLDivElement>(null);
  const { pathname } = live;

  const projectId = parseProjectPath(pathname)?.projectId ?? "";
  const segment = pageSegmentOf(pathname);
  const onKeepAlivePage = isKeepAlivePath(pathname);
  const pages = tabs.groupFor(projectId) ?? NO_PAGES;
  const split = projectId ? tabs.splitFor(projectId) : undefined;
  const docPath = parseProjectDocPath(pathname);
  const currentKey = docPath ? docTabKey(docPath.docId) : segment;

  const [visited, setVisited] = useState<readonly string[]>([]);
  const keptSegment = onKeepAlivePage ? segment : null;
  useEffect(() => {
    setVisited((old) => nextVisited(old, keptSegment, split, pages));
  }, [keptSegment, split, pages]);

  // One location object per pane and path, so a hidden pane's page sees no change while it waits.
  const locations = useRef(new Map<string, { path: string; location: Location }>());
  const locationOf = (path: string, key: string): Location => {
    const known = locations.current.get(key);
    if (known?.path === path) return known.location;
    const location = paneLocationOf(path, key);
    locations.current.set(key, { path, location });
    return location;
  };

  const panes = planPanes({
    visited,
    keptSegment,
    segment,
    currentKey,
    liveApplies: onKeepAlivePage || docPath !== null,
    live,
    split,
    pages,
    pathOf: (key) => tabs.splitPanePath(projectId, key),
    locationOf,
  });

  const writeFraction = useCallback((fraction: number) => {
    root.current?.style.setProperty(FRACTION_PROPERTY, String(fraction));
  }, []);
  useEffect(() => {
    if (!split) root.current?.style.removeProperty(FRACTION_PROPERTY);
  }, [split]);

  const metaOf = (key: string): DocTabMeta | undefined => {
    const wsDoc = workspaceDocIdFromKey(key);
    if (wsDoc !== null) return tabs.workspaceDocs[wsDoc];
    const doc = docIdFromKey(key);
    return doc !== null ? tabs.docsFor(projectId)?.[doc] : undefined;
  };

  return (
    <div ref={root} data-split-drop-region="" style={{ position: "relative", width: "100%", height: "100%" }}>
      {panes.map((pane) => (
        <SplitPaneSlot
          key={`${projectId}:${pane.key}`}
          paneKey={pane.key}
          side={pane.side}
          focused={pane.focused}
          gutter={pane.side !== null && hasGutter(pane.key, metaOf(pane.key))}
          onFocus={pane.side !== null ? () => tabs.focusSplitPane(projectId, pane.side ?? "left") : undefined}
        >
          <KeptAlivePane
            pane={pane}
            visible={pane.visible}
            focused={pane.focused}
            leak={leak}
            layout={pane.side !== null ? "fill" : "stack"}
          />
        </SplitPaneSlot>
      ))}
      {split ? <SplitDivider projectId={projectId} ratio={split.ratio} onFraction={writeFraction} /> : null}
    </div>
  );
}
