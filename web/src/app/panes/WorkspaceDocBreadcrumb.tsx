// The breadcrumb of a pane that shows a dashboard document beside a project's page.
import { useEffect } from "react";

import { useTopbarBreadcrumb } from "@/components/frame/TopbarBreadcrumb";
import { useDesktopTabs } from "../tabs/DesktopTabsProvider";

export function WorkspaceDocBreadcrumb({ docId }: { docId: string }) {
  const breadcrumb = useTopbarBreadcrumb();
  const title = useDesktopTabs().workspaceDocs[docId]?.title || "Document";
  const setOverride = breadcrumb?.setOverride;
  useEffect(() => {
    if (!setOverride) return;
    setOverride([{ label: "Home", href: "/" }, { label: "Documents", href: "/" }, { label: title }]);
    return () => setOverride(null);
  }, [setOverride, title]);
  return null;
}
