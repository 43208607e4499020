// The desktop window's top 44 px: the tab groups, the picker, the split toggle and a handle to
// drag the window by, with the application menu and caption buttons where the window has no frame.
import { closestCenter, DndContext, PointerSensor, useSensor, useSensors } from "@dnd-kit/core";
import { horizontalListSortingStrategy, SortableContext } from "@dnd-kit/sortable";
import { useEffect, useRef, useState, type RefObject } from "react";

import { AppMenuButton } from "../../desktop/AppMenuButton";
import { captionAreaWidth } from "../../desktop/captionArea";
import { DRAG_REGION_PROPS } from "@/lib/desktop/desktopBridge";
import { registerTabStrip } from "../../desktop/tabStrips";
import { WindowControls } from "../../desktop/WindowControls";
import { isTextEntryTarget } from "@/lib/host/host";
import { useReducedMotion } from "@/lib/appearance/reducedMotion";
import { usePlatform } from "../../providers/platform";
import { useTabProjects } from "../data/useTabProjects";
import { useDesktopTabs } from "../DesktopTabsProvider";
import { docIdFromKey, workspaceDocIdFromKey } from "../model/tabKeys";
import { ProjectTabGroup } from "./ProjectTabGroup";
import { SplitDropOverlay } from "./SplitDropOverlay";
import { SplitToggle } from "./SplitToggle";
import { STRIP_HEIGHT, stripInset } from "./tabLook";
import { TabPicker } from "./TabPicker";
import { useEdgeAutoScroll } from "./useEdgeAutoScroll";
import { useWindowTitle } from "./useWindowTitle";
import { WorkspaceTabGroup } from "./WorkspaceTabGroup";

function useFocusedTitle(projectTitle: (id: string) => string): string | null {
  const tabs = useDesktopTabs();
  const projectId = tabs.activeProjectId;
  if (projectId === null) return null;
  const split = tabs.activeSplit;
  if (split) {
    const key = split.focus === "left" ? split.leftKey : split.rightKey;
    const wsDoc = workspaceDocIdFromKey(key);
    if (wsDoc !== null) return tabs.workspaceDocs[wsDoc]?.title || "Document";
    const doc = docIdFromKey(key);
    if (doc !== null) return tabs.docsFor(projectId)?.[doc]?.title || "Document";
  }
  return projectTitle(projectId);
}

function useOverflow(row: RefObject<HTMLDivElement | null>, watch: unknown) {
  const [edges, setEdges] = useState({ left: false, right: false });
  useEffect(() => {
    const element = row.current;
    if (!element) return;
    const measure = () => {
      const left = element.scrollLeft > 1;
      const right = element.scrollWidth - element.clientWidth - element.scrollLeft > 1;
      setEdges((old) => (old.left === left && old.right === right ? old : { left, right }));
    };
    measure();
    const observer = typeof ResizeObserver === "undefined" ? null : new ResizeObserver(measure);
    observer?.observe(element);
    for (const child of Array.from(element.children)) observer?.observe(child);
    element.addEventListener("scroll", measure, { passive: true });
    return () => {
      observer?.disconnect();
      element.removeEventListener("scroll", measure);
    };
  }, [row, watch]);
  return edges;
}

const FADE = 28;

function fadeMask(left: boolean, right: boolean): string | undefined {
  if (!left && !right) return undefined;
  return `linear-gradient(to right, ${left ? "transparent" : "black"} 0, black ${left ? FADE : 0}px, black calc(100% - ${right ? FADE : 0}px), ${right ? "transparent" : "black"} 100%)`;
}

export function DesktopTabStrip() {
  const tabs = useDesktopTabs();
  const platform = usePlatform();
  const reducedMotion = useReducedMotion();
  const projects = useTabProjects(true);
  const row = useRef<HTMLDivElement>(null);
  const groupSensors = useSensors(useSensor(PointerSensor, { activationConstraint: { distance: 8 } }));
  const projectTitle = (id: string) => projects.find((project) => project.id === id)?.title || "Project";
  const captionWidth = captionAreaWidth(platform);
  const hasDocuments = tabs.workspaceOrder.length > 0;
  const activeKey = tabs.activeGroup?.kind === "project" ? tabs.activeGroup.projectId : (tabs.activeGroup?.kind ?? null);
  const overflow = useOverflow(row, `${tabs.groupIds.join()}|${hasDocuments}|${activeKey}`);

  useEffect(() => registerTabStrip(), []);
  useEdgeAutoScroll(row);
  useWindowTitle(useFocusedTitle(projectTitle));

  useEffect(() => {
    const element = row.current;
    const target = element?.querySelector<HTMLElement>(`[data-testid="desktop-tab-group-wrapper-${activeKey === null ? "" : activeKey}"]`);
    if (!target) return;
    target.scrollIntoView({ block: "nearest", inline: "nearest" });
    // Again once the group has finished expanding.
    const timer = window.setTimeout(() => target.scrollIntoView({ block: "nearest", inline: "nearest" }), 300);
    return () => window.clearTimeout(timer);
  }, [activeKey, tabs.groupIds.length]);

  useEffect(() => {
    const element = row.current;
    if (!element) return;
    // A vertical wheel scrolls an overflowing row sideways; the listener must be able to cancel.
    const onWheel = (event: globalThis.WheelEvent) => {
      if (element.scrollWidth <= element.clientWidth || Math.abs(event.deltaX) >= Math.abs(event.deltaY)) return;
      element.scrollLeft += event.deltaY;
      event.preventDefault();
    };
    element.addEventListener("wheel", onWheel, { passive: false });
    return () => element.removeEventListener("wheel", onWheel);
  }, [tabs.groupIds.length, hasDocuments]);

  return (
    <div
      {...DRAG_REGION_PROPS}
      data-testid="desktop-tab-strip"
      data-platform={platform}
      onContextMenu={(event) => {
        if (!isTextEntryTarget(event.target)) event.preventDefault();
      }}
      style={{
        height: STRIP_HEIGHT,
        flexShrink: 0,
        display: "flex",
        alignItems: "stretch",
        gap: 8,
        paddingRight: captionWidth > 0 ? 0 : 8,
        background: "var(--bg-app)",
        userSelect: "none",
      }}
    >
      <div {...DRAG_REGION_PROPS} data-testid="desktop-tab-left-inset" style={{ width: stripInset(platform), flexShrink: 0 }} />
      {captionWidth > 0 ? (
        <div style={{ display: "flex", alignItems: "center" }}>
          <AppMenuButton />
        </div>
      ) : null}
      {tabs.groupIds.length > 0 || hasDocuments ? (
        <div
          {...DRAG_REGION_PROPS}
          ref={row}
          data-testid="desktop-tab-groups-row"
          data-overflow-left={overflow.left ? "1" : "0"}
          data-overflow-right={overflow.right ? "1" : "0"}
          className="desktop-tab-scroller"
          style={{
            display: "flex",
            alignItems: "stretch",
            gap: 8,
            minWidth: 0,
            overflowX: "auto",
            scrollbarWidth: "none",
            maskImage: fadeMask(overflow.left, overflow.right),
          }}
        >
          {hasDocuments ? <WorkspaceTabGroup reducedMotion={reducedMotion} /> : null}
          {hasDocuments && tabs.groupIds.length > 0 ? (
            <div
              {...DRAG_REGION_PROPS}
              data-testid="desktop-tab-zone-divider"
              style={{ alignSelf: "center", width: 1, height: 18, flexShrink: 0, background: "var(--border-sub)" }}
            />
          ) : null}
          <DndContext
            sensors={groupSensors}
            collisionDetection={closestCenter}
            onDragEnd={({ active, over }) => {
              if (over && over.id !== active.id) tabs.reorderGroups(String(active.id), String(over.id));
            }}
          >
            <SortableContext items={tabs.groupIds} strategy={horizontalListSortingStrategy}>
              {tabs.groupIds.map((projectId) => (
                <ProjectTabGroup key={projectId} projectId={projectId} title={projectTitle(projectId)} reducedMotion={reducedMotion} />
              ))}
            </SortableContext>
          </DndContext>
        </div>
      ) : null}
      <div style={{ display: "flex", alignItems: "center", gap: 8 }}>
        <TabPicker projects={projects} />
        {tabs.activeProjectId !== null ? <SplitToggle projectId={tabs.activeProjectId} /> : null}
      </div>
      <div {...DRAG_REGION_PROPS} data-testid="desktop-tab-drag-handle" style={{ flex: 1, minWidth: 96 }} />
      {captionWidth > 0 ? (
        <div style={{ display: "flex", alignItems: "center" }}>
          <WindowControls />
        </div>
      ) : null}
      <SplitDropOverlay reducedMotion={reducedMotion} />
    </div>
  );
}
