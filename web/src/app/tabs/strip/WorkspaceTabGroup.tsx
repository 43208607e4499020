// The "Documents" group: documents of the workspace dashboard opened as tabs.
import { useDesktopTabs } from "../DesktopTabsProvider";
import { DocumentTab } from "./DocumentTab";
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
      {tabs.workspaceOrder.map((docId) => {
        const meta = tabs.workspaceDocs[docId];
        if (!meta) return null;
        const close = () => tabs.closeWorkspaceDoc(docId);
        return (
          <TabContextMenu key={docId} group={GROUP} tabKey={docId} onClose={close}>
            <span data-testid={`desktop-tab-slot-${docId}`} data-open="1" style={{ display: "inline-flex" }}>
              <DocumentTab docId={docId} meta={meta} active={tabs.activeWorkspaceDocId === docId} onSelect={() => tabs.activateWorkspaceDoc(docId)} onClose={close} />
            </span>
          </TabContextMenu>
        );
      })}
    </TabGroupPill>
  );
}
