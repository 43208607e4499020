// The "Documents" group: documents of the workspace dashboard opened as tabs.
import { useDesktopTabs } from "../DesktopTabsProvider";
import { DocumentTab } from "./DocumentTab";
import { SortableTabList } from "./SortableTabList";
import { TabContextMenu } from "./TabContextMenu";
import { TabGroupPill } from "./TabGroupPill";

const GROUP = { kind: "workspace" } as const;

export function WorkspaceTabGroup({ reducedMotion }: { reducedMotion: boolean }) {
  const tabs = useDesktopTabs();
  const collapsed = tabs.activeGroup?.kind !== "workspace";
  return (
    <TabGroupPill
      group={GROUP}
      id="workspace"
      title="Documents"
      collapsed={collapsed}
      tabCount={tabs.workspaceOrder.length}
      onOpen={tabs.openWorkspaceGroup}
      onTitleActivate={tabs.openWorkspaceGroup}
      onCloseGroup={tabs.closeWorkspaceGroup}
      reducedMotion={reducedMotion}
    >
      <SortableTabList
        reducedMotion={reducedMotion}
        group={GROUP}
        keys={tabs.workspaceOrder}
        reorder={tabs.reorderWorkspaceTabs}
        wrap={(docId, slot) => (
          <TabContextMenu group={GROUP} tabKey={docId} onClose={() => tabs.closeWorkspaceDoc(docId)}>
            {slot}
          </TabContextMenu>
        )}
        renderTab={(docId) => {
          const meta = tabs.workspaceDocs[docId];
          return meta ? (
            <DocumentTab
              docId={docId}
              meta={meta}
              active={tabs.activeWorkspaceDocId === docId}
              onSelect={() => tabs.activateWorkspaceDoc(docId)}
              onClose={() => tabs.closeWorkspaceDoc(docId)}
            />
          ) : null;
        }}
      />
    </TabGroupPill>
  );
}
