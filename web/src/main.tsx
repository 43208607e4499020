// Boot: module evaluation starts the connectivity monitor, creates the backend client and captures
// the landing address (in import order); then the entry steps run and the root renders in the same
// task, without waiting for the network.
import "./lib/connectivity";
import "./lib/supabase";
import "./lib/oauthLanding";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./App";
import { RootErrorBoundary } from "./app/RootErrorBoundary";
import { bootAnalytics } from "./lib/analytics";
import { followAccountForAnalytics } from "./lib/analyticsAccount";
import { startConnectivityMonitor } from "./lib/connectivity";
import { startErrorReporting } from "./lib/errorReporting";
import { isNativeHosted } from "./lib/host";
import { runOAuthLandingCheck } from "./lib/oauthLanding";
import { createAppQueryClient, registerQueryClient } from "./lib/queryClient";
import { installReleaseLog } from "./lib/releaseLog";
import { installSessionOnlyGuard } from "./lib/sessionOnlyGuard";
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
