// The calendar's link to the call sheets page. In a browser it opens a new tab; the desktop shell
// would hand a new tab to the system browser, away from the signed-in app, so there it navigates
// inside the app.
import type { ReactNode } from "react";
import { Link } from "react-router-dom";

import { isDesktop } from "@/lib/host/host";

export function CallsheetLink({ projectId, newTab = false, children }: { projectId: string; newTab?: boolean; children: ReactNode }) {
  const to = `/project/${projectId}/callsheets`;
  const className = "text-xs font-medium text-primary underline-offset-2 hover:underline";
  if (newTab && !isDesktop()) {
    return (
      <a href={to} target="_blank" rel="noopener noreferrer" className={className}>
        {children}
      </a>
    );
  }
  return (
    <Link to={to} className={className}>
      {children}
    </Link>
  );
}
