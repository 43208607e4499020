// Boot: module evaluation starts the connectivity monitor, creates the backend client and captures
// the landing address (in import order); then the entry steps run and the root renders in the same
// task, without waiting for the network.
import "./lib/connectivity";
import "./lib/supabase";
import "./lib/oauthLanding";
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { App } from "./App";
import { startConnectivityMonitor } from "./lib/connectivity";
import { isNativeHosted } from "./lib/host";
import { runOAuthLandingCheck } from "./lib/oauthLanding";
import { createAppQueryClient, registerQueryClient } from "./lib/queryClient";
import { installSessionOnlyGuard } from "./lib/sessionOnlyGuard";
import "./styles/base.css";

startConnectivityMonitor();
installSessionOnlyGuard();
registerQueryClient(createAppQueryClient());

if (isNativeHosted()) document.documentElement.classList.add("rk-native-hosted");
runOAuthLandingCheck();

const container = document.getElementById("root");
if (!container) throw new Error("The shell page has no #root element");
createRoot(container).render(
  <StrictMode>
    <App />
  </StrictMode>,
);
