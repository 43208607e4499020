// Crashes and unhandled errors go to the error-reporting service with the build release and an
// environment name; with no endpoint configured nothing is sent. Network failures are dropped,
// IndexedDB noise under a listener becomes a warning, and the user is offered (at most once per
// 10 seconds) to describe a crash. Every report and breadcrumb is redacted before it leaves.
// The library arrives after the boot; errors thrown before it has are kept and reported then.
import type { ErrorEvent, EventHint } from "@sentry/browser";

import { readBuildRelease } from "../deployment/buildRelease";
import { errorReportingClient } from "./errorReportingClient";
import { reportingEnvironment } from "./errorReportingEnvironment";
import { hasIndexedDbFailed, isIndexedDbErrorMessage, isListeningForIndexedDb } from "../offline/indexedDbRejections";
import { isNetworkFailureMessage } from "../backend/networkErrors";
import { redactDeep } from "./reportRedaction";
import { serviceSettings } from "../deployment/serviceSettings";
import { toast } from "../toast/toastStore";

export const CRASH_OFFER_TEXT = "Something went wrong on our end. Report it?";
const OFFER_INTERVAL_MS = 10_000;
const EARLY_ERRORS_KEPT = 20;

let started = false;
let initialised = false;
let testAccount = false;
let lastOfferAt = Number.NEGATIVE_INFINITY;
let dialogUser: { name?: string; email?: string } = {};

type ExceptionValue = NonNullable<NonNullable<ErrorEvent["exception"]>["values"]>[number];

function exceptionValues(event: ErrorEvent): ExceptionValue[] {
  return event.exception?.values ?? [];
}

function isUnhandled(event: ErrorEvent): boolean {
  return exceptionValues(event).some((value) => value.mechanism?.handled === false);
}

function everyValue(event: ErrorEvent, test: (value: ExceptionValue) => boolean): boolean {
  const values = exceptionValues(event);
  return values.length > 0 && values.every(test);
}

// The before-send rule: the event to send (redacted), or null to drop it.
export function filterReport(event: ErrorEvent): ErrorEvent | null {
  if (isUnhandled(event)) {
    if (everyValue(event, (v) => isNetworkFailureMessage(`${v.type ?? ""}: ${v.value ?? ""}`))) {
      return null;
    }
    if ((isListeningForIndexedDb() || hasIndexedDbFailed()) && everyValue(event, (v) => isIndexedDbErrorMessage(v.value ?? ""))) {
      for (const value of exceptionValues(event)) {
        if (value.mechanism) value.mechanism.handled = true;
      }
      event.level = "warning";
      event.tags = { ...event.tags, subsystem: "indexeddb" };
      return redactDeep(event);
    }
    if (event.event_id) {
      const eventId = event.event_id;
      queueMicrotask(() => offerCrashReport(eventId));
    }
  }
  return redactDeep(event);
}

// Uncaught errors and rejections from the boot until the library is set up.
function keepEarlyErrors(): () => unknown[] {
  const kept: unknown[] = [];
  const keep = (event: Event) => {
    if (kept.length < EARLY_ERRORS_KEPT)
      kept.push(event instanceof PromiseRejectionEvent ? event.reason : (event as globalThis.ErrorEvent).error);
  };
  window.addEventListener("error", keep);
  window.addEventListener("unhandledrejection", keep);
  return () => {
    window.removeEventListener("error", keep);
    window.removeEventListener("unhandledrejection", keep);
    return kept;
  };
}

export function startErrorReporting(): void {
  if (started || serviceSettings.errorReportingDsn === "" || typeof window === "undefined") return;
  started = true;
  const takeEarlyErrors = keepEarlyErrors();
  errorReportingClient.start();
  errorReportingClient.use("start", (Sentry) => {
    Sentry.init({
      dsn: serviceSettings.errorReportingDsn,
      release: readBuildRelease() || undefined,
      environment: reportingEnvironment(window.location, serviceSettings.publicAppHost, serviceSettings.previewDomain),
      integrations: [
        Sentry.browserTracingIntegration(),
        Sentry.feedbackIntegration({ autoInject: false, colorScheme: "system", showBranding: false }),
      ],
      tracesSampleRate: 0.1,
      tracePropagationTargets: ["localhost"],
      sampleRate: 1,
      beforeSend: (event: ErrorEvent, _hint: EventHint) => filterReport(event),
      beforeBreadcrumb: (breadcrumb) => redactDeep(breadcrumb),
    });
    initialised = true;
    for (const error of takeEarlyErrors()) Sentry.captureException(error, { mechanism: { type: "onerror", handled: false } });
  });
}

// Reports a render crash; `reported` receives the report's id once it has been made (never
// without a configured endpoint).
export function reportRenderCrash(error: unknown, componentStack: string, reported: (eventId: string) => void): void {
  errorReportingClient.use("crash report", (Sentry) =>
    reported(Sentry.captureException(error, { contexts: { react: { componentStack } } })),
  );
}

export function offerCrashReport(eventId: string | null | undefined): void {
  if (!initialised || testAccount || !eventId) return;
  const now = Date.now();
  if (now - lastOfferAt < OFFER_INTERVAL_MS) return;
  lastOfferAt = now;
  toast({
    title: CRASH_OFFER_TEXT,
    duration: OFFER_INTERVAL_MS,
    action: {
      label: "Report",
      onClick: () =>
        errorReportingClient.use("report dialog", (Sentry) =>
          Sentry.showReportDialog({
            eventId,
            user: dialogUser,
            subtitle: "Tell us what happened, and we will look at this exact crash.",
            subtitle2: "Sending this shares your name and email address with the report so we can reply.",
          }),
        ),
    },
  });
}

export function setErrorReportingUser(userId: string, email?: string | null, name?: string | null): void {
  dialogUser = { ...(name ? { name } : {}), ...(email ? { email } : {}) };
  errorReportingClient.use("user", (Sentry) => Sentry.setUser({ id: userId }));
}

export function clearErrorReportingUser(): void {
  dialogUser = {};
  errorReportingClient.use("user", (Sentry) => Sentry.setUser(null));
}

export function tagErrorReportingAccount(tags: { isTestAccount: boolean; excludedFromMetrics: boolean }): void {
  testAccount = tags.isTestAccount;
  errorReportingClient.use("account tags", (Sentry) => {
    for (const [name, on] of [
      ["test_account", tags.isTestAccount],
      ["excluded_from_metrics", tags.excludedFromMetrics],
    ] as const) {
      Sentry.setTag(name, on ? "true" : undefined);
    }
  });
}

export function isErrorReportingStarted(): boolean {
  return initialised;
}
