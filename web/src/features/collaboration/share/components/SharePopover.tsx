// The body of the top bar's share popover: the tabs the current page offers and the shown one.
import { Button } from "@/components/primitives/Button";
import { Tabs, TabsList, TabsTrigger } from "@/components/primitives/Tabs/Tabs";
import { CollaboratorsPanel } from "@/features/collaborators/components/CollaboratorsPanel";
import { ExportPdfPopover } from "@/features/hub/components/ExportPdfPopover";
import { useProjectPresenceState } from "../../presence/project/useProjectPresenceState";
import { availableShareTabs, SHARE_TAB_LABELS, shownShareTab, type ShareTab } from "../model/shareTabs";
import { useShareActions } from "../shareActions";
import { ShareLinksTab } from "./ShareLinksTab";

export interface SharePopoverProps {
  tab: ShareTab;
  onTabChange: (tab: ShareTab) => void;
  onClose: () => void;
  project: { id: string } | null;
  projectId: string | null;
}

// The project's collaborators with who is online among them.
function CollaboratorsTab({ projectId }: { projectId: string }) {
  return <CollaboratorsPanel projectId={projectId} presence={useProjectPresenceState(projectId)} />;
}

export function SharePopover({ tab, onTabChange, onClose, project, projectId }: SharePopoverProps) {
  const { actions } = useShareActions();
  const collaboratorsOf = project && projectId ? projectId : null;
  const available = availableShareTabs(actions, collaboratorsOf !== null);
  const shown = shownShareTab(tab, available);
  return (
    <div className="flex flex-col" style={{ gap: 12, padding: 12 }}>
      {shown ? (
        <Tabs value={shown} onValueChange={(next) => onTabChange(next as ShareTab)}>
          <TabsList>
            {available.map((name) => (
              <TabsTrigger key={name} value={name}>
                {SHARE_TAB_LABELS[name]}
              </TabsTrigger>
            ))}
          </TabsList>
        </Tabs>
      ) : null}
      <div style={{ maxHeight: "min(72vh, 640px)", overflowY: "auto" }}>
        {shown === null ? (
          <p style={{ fontSize: 13, color: "var(--text-ter)" }}>Nothing to share on this page.</p>
        ) : shown === "collaborators" && collaboratorsOf ? (
          <CollaboratorsTab projectId={collaboratorsOf} />
        ) : shown === "export" ? (
          <ExportPdfPopover active closePopover={onClose} />
        ) : shown === "links" ? (
          <ShareLinksTab onClose={onClose} />
        ) : null}
      </div>
      <div className="flex justify-end">
        <Button size="sm" variant="secondary" onClick={onClose}>
          Close
        </Button>
      </div>
    </div>
  );
}
