// Boot: module evaluation starts the connectivity monitor, creates the backend client and captures
// the landing address (in import order); then the entry steps run and the root renders in the same
// task, without waiting for the network.
import "@/lib/offline/connectivity";
import "@/lib/backend/supabase";
import "@/lib/auth/oauthLanding";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./App";
import { RootErrorBoundary } from "./app/RootErrorBoundary";
import { bootAnalytics } from "@/lib/analytics/analytics";
import { followAccountForAnalytics } from "@/lib/analytics/analyticsAccount";
import { startConnectivityMonitor } from "@/lib/offline/connectivity";
import { startErrorReporting } from "@/lib/errors/errorReporting";
import { isNativeHosted } from "@/lib/host/host";
import { runOAuthLandingCheck } from "@/lib/auth/oauthLanding";
import { createAppQueryClient, registerQueryClient } from "@/lib/backend/queryClient";
import { installReleaseLog } from "@/lib/errors/releaseLog";
import { installSessionOnlyGuard } from "@/lib/auth/sessionOnlyGuard";
import "./styles/base.css";

startConnectivityMonitor();
installSessionOnlyGuard();
registerQueryClient(createAppQueryClient());

if (isNativeHosted()) document.documentElement.classList.add("rk-native-hosted");
installReleaseLog();
startErrorReporting();
bootAnalytics();
followAccountForAnalytics();
runOAuthLandingCheck();

const container = document.getElementById("root");
if (!container) throw new Error("The shell page has no #root element");
createRoot(container).render(
  <StrictMode>
    <RootErrorBoundary>
      <App />
    </RootErrorBoundary>
  </StrictMode>,
);
