// The page of a project route: the keep-alive host while the tabs model runs and the route is
// kept alive or the project has a split open, else the matched page itself.
import { Outlet, useLocation, useParams } from "react-router-dom";

import { lazyWithRetry } from "@/components/screens/lazyWithRetry";
import { useOptionalDesktopTabs } from "../tabs/DesktopTabsProvider";
import { isKeepAlivePath } from "../tabs/model/tabKeys";

const PaneKeepAliveHost = lazyWithRetry(() => import("./PaneKeepAliveHost"));

export function ProjectOutlet() {
  const tabs = useOptionalDesktopTabs();
  const { id = "" } = useParams();
  const { pathname } = useLocation();
  const kept = tabs !== null && tabs.enabled && (isKeepAlivePath(pathname) || tabs.splitFor(id) !== undefined);
  return kept ? <PaneKeepAliveHost /> : <Outlet />;
}
