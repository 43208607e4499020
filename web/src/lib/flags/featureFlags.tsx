// Hooks and route guards of the remote feature flags.
import type { ReactNode } from "react";
import { useSyncExternalStore } from "react";
import { Navigate, useParams } from "react-router-dom";

import { analyticsFlags } from "../analytics/analytics";
import { PAGE_FLAGS, isFlagOnByPolicy, withOverride, type FlagState } from "./flagPolicy";
import { remoteFlagState, remoteFlagsVersion, subscribeRemoteFlags } from "./remoteFlags";

function useFlagsVersion(): number {
  return useSyncExternalStore(subscribeRemoteFlags, remoteFlagsVersion, remoteFlagsVersion);
}

// The remote state of a flag: "loading" until the flags settle, then "on" or "off".
export function useFeatureFlag(flag: string): FlagState {
  useFlagsVersion();
  return remoteFlagState(flag);
}

export function isFeatureFlagOn(flag: string): boolean {
  return analyticsFlags.answer(flag) === true;
}

function pageFlag(page: string): string | undefined {
  return (PAGE_FLAGS as Record<string, string>)[page];
}

export function usePageFlags() {
  useFlagsVersion();
  const flagState = (page: string): FlagState => {
    const flag = pageFlag(page);
    return flag === undefined ? "on" : withOverride(flag, remoteFlagState(flag));
  };
  const isVisible = (page: string): boolean => {
    const flag = pageFlag(page);
    return flag === undefined || isFlagOnByPolicy(flag, flagState(page));
  };
  return { flagState, isVisible };
}

// Where a refused gate sends the user: the project of the current route, else the root.
export function ProjectRedirect() {
  const { id } = useParams();
  return <Navigate to={id ? `/project/${id}` : "/"} replace />;
}

export function PageFlagGate({ page, children }: { page: string; children: ReactNode }) {
  const { flagState, isVisible } = usePageFlags();
  const state = flagState(page);
  if (state === "loading") return null;
  if (!isVisible(page)) return <ProjectRedirect />;
  return <>{children}</>;
}
