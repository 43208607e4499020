import type { ErrorEvent } from "@sentry/browser";
import { describe, expect, it } from "vitest";

import { filterReport } from "../errorReporting";
import { reportingEnvironment } from "../errorReportingEnvironment";
import { onIndexedDbRejection } from "../../offline/indexedDbRejections";

const ACCESS_TOKEN = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0In0.c2lnbmF0dXJlLXBhcnQ";

function unhandled(type: string, value: string): ErrorEvent {
  return {
    type: undefined,
    event_id: "abc",
    exception: { values: [{ type, value, mechanism: { type: "onunhandledrejection", handled: false } }] },
  };
}

describe("error report filter", () => {
  it("drops an unhandled network failure", () => {
    expect(filterReport(unhandled("TypeError", "Failed to fetch"))).toBeNull();
  });

  it("sends IndexedDB noise as a handled warning only while someone listens", () => {
    const quota = () => unhandled("Error", "QuotaExceededError: the store is full");
    expect(filterReport(quota())?.level).toBeUndefined();
    const unregister = onIndexedDbRejection(() => undefined);
    try {
      const sent = filterReport(quota());
      expect(sent?.level).toBe("warning");
      expect(sent?.tags).toEqual({ subsystem: "indexeddb" });
      expect(sent?.exception?.values?.[0]?.mechanism?.handled).toBe(true);
    } finally {
      unregister();
    }
  });

  it("redacts tokens in messages, addresses with their query and breadcrumbs", () => {
    const event: ErrorEvent = {
      type: undefined,
      message: `refresh failed for ${ACCESS_TOKEN}`,
      request: { url: `https://app.example/auth/callback?code=4f1c2b9a&state=x` },
      exception: { values: [{ type: "Error", value: `Bearer ${ACCESS_TOKEN}`, mechanism: { type: "generic", handled: true } }] },
      breadcrumbs: [
        { category: "fetch", data: { url: `https://api.example/rest/v1/x?apikey=${ACCESS_TOKEN}` } },
        { category: "navigation", data: { from: "/share/script/Zq81shareTok", to: "/live/feedTok77" } },
        { category: "navigation", data: { from: "/invite/inv1teTok", to: "/project/7/shotlist" } },
      ],
    };
    const text = JSON.stringify(filterReport(event));
    for (const secret of [ACCESS_TOKEN, "4f1c2b9a", "Zq81shareTok", "feedTok77", "inv1teTok"]) {
      expect(text).not.toContain(secret);
    }
    expect(text).toContain("/project/7/shotlist");
    expect(text).toContain("state=x");
  });
});

describe("reportingEnvironment", () => {
  it.each([
    [{ protocol: "http:", hostname: "localhost", port: "17421" }, "production"],
    [{ protocol: "reelmark:", hostname: "localhost", port: "" }, "production"],
    [{ protocol: "https:", hostname: "app.reelmark.example", port: "" }, "production"],
    [{ protocol: "https:", hostname: "f00d.pages.example", port: "" }, "preview"],
    [{ protocol: "https:", hostname: "beta.reelmark.example", port: "" }, "preview"],
    [{ protocol: "http:", hostname: "localhost", port: "5173" }, "development"],
  ])("%o is %s", (location, environment) => {
    expect(reportingEnvironment(location, "app.reelmark.example", "pages.example")).toBe(environment);
  });
});
