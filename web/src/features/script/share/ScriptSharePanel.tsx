// The script's public links in the top bar's share panel: list, create, copy, refresh, revoke.
import { ShareManagePanel, type ShareManageLink } from "@/features/collaboration/share/components/ShareManagePanel";
import { scriptShareUrl, type ScriptShare } from "./scriptShare";
import { useScriptShares } from "./useScriptShares";

export const UNTITLED_LINK = "Untitled link";

export function toManageLink(share: ScriptShare): ShareManageLink {
  return {
    id: share.id,
    token: share.token,
    title: share.label || UNTITLED_LINK,
    scopeSummary: "Full script",
    isActive: share.is_active,
    sharedAt: share.shared_at,
    createdAt: share.created_at,
    expiresAt: share.expires_at,
  };
}

export function ScriptSharePanel({ scriptId, projectId }: { scriptId: string; projectId: string | null }) {
  const { shares, createShare, toggleShare, refreshShare } = useScriptShares(scriptId, projectId);
  return (
    <ShareManagePanel
      createLabel="Public script link"
      emptyHint="Create a link to share this script"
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
  );
}
