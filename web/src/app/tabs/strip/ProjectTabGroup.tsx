// A project's group: its page and document tabs in the user's order.
import { useSortable } from "@dnd-kit/sortable";
import { CSS } from "@dnd-kit/utilities";
import { useLocation } from "react-router-dom";

import { useDesktopTabs } from "../DesktopTabsProvider";
import { docIdFromKey, docTabKey, insertPageKey, isTabPage, parseProjectDocPath, parseProjectPath } from "../model/tabKeys";
import { DocumentTab } from "./DocumentTab";
import { PageTab } from "./PageTab";
import { SortableTabList } from "./SortableTabList";
import { TabContextMenu } from "./TabContextMenu";
import { TabGroupPill } from "./TabGroupPill";
import type { TabGroupRef } from "./tabSplitInfo";

export function ProjectTabGroup({ projectId, title, reducedMotion }: { projectId: string; title: string; reducedMotion: boolean }) {
  const tabs = useDesktopTabs();
  const sortable = useSortable({ id: projectId });
  const { pathname } = useLocation();
  const active = tabs.activeProjectId === projectId;
  const route = parseProjectPath(pathname);
  const openDoc = parseProjectDocPath(pathname);
  const currentKey = active ? (openDoc ? docTabKey(openDoc.docId) : (route?.segment ?? null)) : null;
  let keys = tabs.orderedKeysFor(projectId);
  // The page on screen shows as a tab even before the model has recorded it.
  if (active && currentKey !== null && !openDoc && isTabPage(currentKey)) keys = insertPageKey(keys, currentKey);
  const docs = tabs.docsFor(projectId) ?? {};
  const group: TabGroupRef = { kind: "project", projectId };
  const closeTab = (key: string) => {
    const docId = docIdFromKey(key);
    if (docId !== null) tabs.closeDoc(projectId, docId);
    else tabs.close(projectId, key);
  };

  return (
    <TabGroupPill
      group={group}
      id={projectId}
      title={title}
      collapsed={!active}
      tabCount={keys.length}
      onOpen={() => tabs.openProject(projectId)}
      onTitleActivate={() => tabs.activate(projectId, "overview")}
      onCloseGroup={() => tabs.closeGroup(projectId)}
      reducedMotion={reducedMotion}
      drag={{
        setNodeRef: sortable.setNodeRef,
        style: {
          transform: CSS.Translate.toString(sortable.transform),
          transition: sortable.transition,
          zIndex: sortable.isDragging ? 10 : undefined,
        },
        handle: { ...sortable.attributes, ...sortable.listeners },
      }}
    >
      <SortableTabList
        reducedMotion={reducedMotion}
        group={group}
        keys={keys}
        reorder={(fromKey, toKey) => tabs.reorderTabs(projectId, fromKey, toKey)}
        wrap={(key, slot) => (
          <TabContextMenu group={group} tabKey={key} onClose={() => closeTab(key)}>
            {slot}
          </TabContextMenu>
        )}
        renderTab={(key) => {
          const docId = docIdFromKey(key);
          if (docId === null)
            return (
              <PageTab
                segment={key}
                active={key === currentKey}
                onSelect={() => tabs.activate(projectId, key)}
                onClose={() => closeTab(key)}
              />
            );
          const meta = docs[docId];
          return meta ? (
            <DocumentTab
              docId={docId}
              meta={meta}
              active={key === currentKey}
              onSelect={() => tabs.activate(projectId, key)}
              onClose={() => closeTab(key)}
            />
          ) : null;
        }}
      />
    </TabGroupPill>
  );
}
