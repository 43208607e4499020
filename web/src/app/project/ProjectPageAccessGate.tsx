// The page permission check of a project page. It fails closed: until the user's standing in the
// project is known, the loading frame shows instead of the page.
import type { ReactNode } from "react";
import { useLocation, useParams } from "react-router-dom";

import { Icon } from "@/components/icons/Icon";
import { pageKeyOfSegment } from "../navigation/navItems";
import { pageAccess } from "@/lib/access/pagePermissions";
import { useProjectAccess } from "./projectAccess";

/** The permission key of a project page path: its first segment after /project/<id>. */
export function pageKeyOfPath(pathname: string, projectId: string): string {
  const rest = pathname.slice(`/project/${projectId}`.length).split("/").filter(Boolean);
  return pageKeyOfSegment(rest[0]);
}

function Centred({ children, testId }: { children: ReactNode; testId: string }) {
  return (
    <div
      data-testid={testId}
      className="flex h-full flex-col items-center justify-center text-center"
      style={{ gap: 8, padding: 32, minHeight: 240 }}
    >
      {children}
    </div>
  );
}

export function ProjectPageAccessGate({ children, pathname: pathnameProp }: { children: ReactNode; pathname?: string }) {
  const { id = "" } = useParams();
  const location = useLocation();
  const access = useProjectAccess(id);
  if (access.status === "loading") {
    return (
      <Centred testId="page-access-loading">
        <span
          role="status"
          aria-label="Checking access"
          className="inline-block animate-spin rounded-full border-2 border-[var(--border-sub)] border-t-[var(--text-sec)]"
          style={{ width: 24, height: 24 }}
        />
      </Centred>
    );
  }
  if (access.status === "error") {
    return (
      <Centred testId="page-access-error">
        <p style={{ fontSize: 14, fontWeight: 500 }}>Could not check your access to this page</p>
        <p style={{ fontSize: 12, color: "var(--text-sec)" }}>Reload the page to try again.</p>
      </Centred>
    );
  }
  const permissions = access.isOwner ? null : access.permissions;
  const key = pageKeyOfPath(pathnameProp ?? location.pathname, id);
  if (permissions && pageAccess(permissions, key) === "none") {
    return (
      <Centred testId="page-access-denied">
        <Icon name="lock" size="xl" />
        <p style={{ fontSize: 14, fontWeight: 500 }}>You don't have access to this page</p>
        <p style={{ fontSize: 12, color: "var(--text-sec)" }}>Contact the project owner or an admin to request access.</p>
      </Centred>
    );
  }
  return <>{children}</>;
}
