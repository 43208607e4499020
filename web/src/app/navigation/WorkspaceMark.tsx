// A workspace's mark: an organisation's logo (or initials), or the brand mark for a personal one.
import { Avatar } from "@/components/primitives/Avatar/Avatar";
import { ReelmarkLogo } from "@/components/icons/Logo";
import type { Workspace } from "@/features/workspaces/model/workspaceModel";

export function WorkspaceMark({ workspace, size = 24 }: { workspace: Workspace | undefined; size?: number }) {
  if (workspace && workspace.type === "organisation") {
    return <Avatar id={workspace.id} name={workspace.name} avatarUrl={workspace.logo_url} size={size} style={{ borderRadius: 6 }} />;
  }
  return (
    <span
      aria-hidden
      className="inline-flex shrink-0 items-center justify-center"
      style={{
        width: size,
        height: size,
        borderRadius: 6,
        background: "var(--color-brand-reelmark-red)",
        color: "var(--text-on-solid-dark)",
      }}
    >
      <ReelmarkLogo />
    </span>
  );
}
