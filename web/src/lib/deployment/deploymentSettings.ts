// Settings of the deployment that serves the page, read at load time from the host's
// "/deployment.js" (window.__REELMARK_DEPLOYMENT__), so one build serves any deployment. A
// setting the host leaves out is empty here and the build's value applies.
export type DeploymentKey =
  "backendUrl" | "backendAnonKey" | "backendProjectRef" | "syncUrl" | "analyticsKey" | "analyticsHost" | "analyticsUiHost";

declare global {
  interface Window {
    __REELMARK_DEPLOYMENT__?: Partial<Record<DeploymentKey, unknown>>;
  }
}

export function deploymentSetting(key: DeploymentKey): string {
  const settings = typeof window === "undefined" ? undefined : window.__REELMARK_DEPLOYMENT__;
  const value = settings !== null && typeof settings === "object" ? settings[key] : undefined;
  return typeof value === "string" ? value.trim() : "";
}
