// The script's public links on the share dashboard: every link of the project's script, made,
// copied, refreshed and revoked here as in the script's own share panel.
import { useQuery } from "@tanstack/react-query";

import { ShareManagePanel } from "@/features/collaboration/share/components/ShareManagePanel";
import { fetchCanonicalScriptId } from "@/features/script/data/fetchCanonicalScriptId";
import { toManageLink } from "@/features/script/share/ScriptSharePanel";
import { scriptShareUrl } from "@/features/script/share/scriptShare";
import { useScriptShares } from "@/features/script/share/useScriptShares";
import { DashboardSection } from "./DashboardSection";

function countsLine(active: number, revoked: number): string {
  return revoked > 0 ? `${active} active · ${revoked} revoked` : `${active} active`;
}

export function ScriptLinksSection({ projectId }: { projectId: string }) {
  const canonical = useQuery({ queryKey: ["canonical-project-script-id", projectId], queryFn: () => fetchCanonicalScriptId(projectId) });
  const scriptId = canonical.data ?? null;
  const { shares, createShare, toggleShare, refreshShare } = useScriptShares(scriptId, projectId, { listScope: "project" });
  const active = shares.filter((share) => share.is_active).length;
  return (
    <DashboardSection title="Script" detail={countsLine(active, shares.length - active)}>
      <ShareManagePanel
        createLabel="Public script link"
        emptyHint="No script links yet."
        buildShareUrl={scriptShareUrl}
        links={shares.map(toManageLink)}
        createPending={createShare.isPending}
        onCreate={(label) => createShare.mutateAsync({ label: label || null })}
        onRevoke={(id) => toggleShare.mutate({ id, isActive: false })}
        onUpdate={async (id) => {
          const share = shares.find((candidate) => candidate.id === id);
          if (share) await refreshShare.mutateAsync(share.token);
        }}
      />
    </DashboardSection>
  );
}
