// Product analytics: runs only while consent allows it, never on public share pages, and only
// when a host and key are configured. Every call here is safe to make at any time: without
// consent or configuration it does nothing and it never throws into its caller.
import type { CaptureResult } from "posthog-js";

import { analyticsClient } from "./analyticsClient";
import { readBuildRelease } from "../deployment/buildRelease";
import { analyticsPlatform } from "../host/hostPlatform";
import { isAnalyticsAllowed } from "./consent";
import { ExceptionCap, isCanvasKitNoise } from "../errors/exceptionCapping";
import { purgeAnalyticsStorage } from "./analyticsStorage";
import { RECORDING_PRIVACY } from "./recordingPrivacy";
import { RecordingActivityTracker } from "./recordingActivity";
import { redact } from "../errors/redact";
import { serviceSettings } from "../deployment/serviceSettings";

let started = false;
let optedOut = false;
let recordingBlocked = false;
const exceptionCap = new ExceptionCap();

const tracker = new RecordingActivityTracker({
  start: () => analyticsClient.use("start recording", (posthog) => posthog.startSessionRecording()),
  stop: () => analyticsClient.use("stop recording", (posthog) => posthog.stopSessionRecording()),
});

export function isAnalyticsConfigured(): boolean {
  return serviceSettings.analyticsKey !== "" && serviceSettings.analyticsHost !== "";
}

function onSharePage(): boolean {
  return window.location.pathname.startsWith("/share");
}

export function beforeSend(event: CaptureResult | null): CaptureResult | null {
  if (!event) return null;
  if (isCanvasKitNoise(event, serviceSettings.canvasCdnHost)) return null;
  const capped = exceptionCap.apply(event);
  // Addresses of invite and live-feed pages carry their tokens in the path; recordings are
  // masked by the recorder itself.
  if (capped && capped.event !== "$snapshot") {
    for (const bag of [capped.properties, capped.$set, capped.$set_once]) {
      for (const [name, value] of Object.entries(bag ?? {})) {
        if (typeof value === "string") (bag as Record<string, unknown>)[name] = redact(value);
      }
    }
  }
  return capped;
}

function optBackIn(): void {
  optedOut = false;
  analyticsClient.use("opt-in", (posthog) => {
    posthog.set_config({ persistence: "localStorage+cookie", advanced_disable_feature_flags: false });
    posthog.opt_in_capturing();
    posthog.reloadFeatureFlags();
  });
}

function optOut(): void {
  if (!optedOut) {
    optedOut = true;
    recordingBlocked = true;
    tracker.stop();
    analyticsClient.use("opt-out", (posthog) => {
      posthog.stopSessionRecording();
      posthog.opt_out_capturing();
      posthog.set_config({ persistence: "memory", advanced_disable_feature_flags: true });
      posthog.reset();
    });
  }
  purgeAnalyticsStorage();
}

export function startAnalytics(): boolean {
  if (typeof window === "undefined" || !isAnalyticsAllowed()) return false;
  if (started) {
    if (optedOut) optBackIn();
    return true;
  }
  if (onSharePage() || !isAnalyticsConfigured()) return false;
  analyticsClient.start();
  analyticsClient.use("start", (posthog) => {
    posthog.init(serviceSettings.analyticsKey, {
      api_host: serviceSettings.analyticsHost,
      ui_host: serviceSettings.analyticsUiHost || serviceSettings.analyticsHost,
      capture_pageview: true,
      capture_pageleave: true,
      persistence: "localStorage+cookie",
      autocapture: false,
      person_profiles: "identified_only",
      disable_session_recording: true,
      // Extensions come from the page's own bundle: the content-security policy admits no
      // other script origin, and nothing here may depend on reaching the internet.
      disable_external_dependency_loading: true,
      session_recording: RECORDING_PRIVACY,
      before_send: beforeSend,
    });
  });
  started = true;
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "visible") isAnalyticsActive();
  });
  window.addEventListener("focus", () => isAnalyticsActive());
  return true;
}

export function bootAnalytics(): void {
  if (!startAnalytics()) purgeAnalyticsStorage();
}

export function isAnalyticsStarted(): boolean {
  return started;
}

export function isAnalyticsActive(): boolean {
  if (!started) return false;
  if (isAnalyticsAllowed()) {
    if (optedOut) optBackIn();
    return true;
  }
  optOut();
  return false;
}

export function trackEvent(event: string, properties?: Record<string, unknown>): void {
  if (isAnalyticsActive()) analyticsClient.use("capture", (posthog) => posthog.capture(event, properties));
}

export function trackException(error: unknown, properties?: Record<string, unknown>): void {
  if (isAnalyticsActive()) analyticsClient.use("exception", (posthog) => posthog.captureException(error, properties));
}

function personText(value: unknown): string | null {
  return typeof value === "string" && value !== "" && value !== "undefined" && value !== "null" ? value : null;
}

function compact(values: Record<string, string | null>): Record<string, string> {
  return Object.fromEntries(Object.entries(values).filter((entry): entry is [string, string] => entry[1] !== null));
}

export interface AnalyticsIdentity {
  email?: string | null;
  name?: string | null;
  signupAt?: string | null;
}

export function identifyAnalyticsUser(userId: string, identity: AnalyticsIdentity): void {
  if (!startAnalytics()) return;
  analyticsClient.use("identify", (posthog) => {
    posthog.identify(
      userId,
      compact({ email: personText(identity.email), name: personText(identity.name) }),
      compact({ signup_at: personText(identity.signupAt) }),
    );
    posthog.register({ platform: analyticsPlatform(), app_version: readBuildRelease() || "dev" });
  });
  if (!recordingBlocked) startRecording();
}

// The recorder is a chunk of the page's own build, loaded when the first recording starts.
function startRecording(): void {
  import("posthog-js/dist/recorder")
    .then(() => {
      if (!recordingBlocked && isAnalyticsActive()) tracker.start();
    })
    .catch((error: unknown) => console.warn("[analytics] recorder unavailable", error));
}

export function updateAnalyticsPerson(userId: string, properties: { name?: string | null }): void {
  if (!startAnalytics()) return;
  analyticsClient.use("person update", (posthog) => {
    if (posthog.get_distinct_id() !== userId) return;
    posthog.setPersonProperties(compact({ name: personText(properties.name) }));
  });
}

export interface AccountTags {
  isTestAccount: boolean;
  excludedFromMetrics: boolean;
}

export function tagAnalyticsAccount({ isTestAccount, excludedFromMetrics }: AccountTags): void {
  if (isTestAccount) {
    recordingBlocked = true;
    tracker.stop();
    if (started) analyticsClient.use("stop recording", (posthog) => posthog.stopSessionRecording());
  }
  if (!isAnalyticsActive()) return;
  analyticsClient.use("account tags", (posthog) => {
    for (const [name, on] of [
      ["is_test_account", isTestAccount],
      ["excluded_from_metrics", excludedFromMetrics],
    ] as const) {
      if (on) posthog.register({ [name]: true });
      else posthog.unregister(name);
    }
    posthog.setPersonProperties({ is_test_account: isTestAccount, excluded_from_metrics: excludedFromMetrics });
  });
}

export function resetAnalyticsUser(): void {
  if (!started) return;
  tracker.stop();
  analyticsClient.use("reset", (posthog) => {
    posthog.stopSessionRecording();
    posthog.reset();
  });
}

// The remote feature-flag facility, for the flag hooks. Until the library has loaded no flag has
// an answer, as before the first flags arrive.
export const analyticsFlags = {
  answer(flag: string): boolean | undefined {
    return started ? analyticsClient.loaded()?.isFeatureEnabled(flag, { send_event: false }) : undefined;
  },
  heldCount(): number {
    return started ? (analyticsClient.loaded()?.featureFlags.getFlags?.() ?? []).length : 0;
  },
  subscribe(listener: (errorsLoading: boolean) => void): () => void {
    if (!started) return () => undefined;
    let unsubscribe: (() => void) | null = null;
    let ended = false;
    analyticsClient.use("flag subscription", (posthog) => {
      if (!ended) unsubscribe = posthog.onFeatureFlags((_flags, _variants, context) => listener(context?.errorsLoading === true));
    });
    return () => {
      ended = true;
      unsubscribe?.();
    };
  },
};
