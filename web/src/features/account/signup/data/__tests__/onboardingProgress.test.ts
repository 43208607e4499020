import { QueryClient } from "@tanstack/react-query";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { advanceOnboardingStep, decideOnboardingProgress, markOnboardingComplete, onboardingCompletionKey } from "../onboardingProgress";

const backend = vi.hoisted(() => ({
  calls: [] as unknown[][],
  answer: { error: null as unknown },
}));

// Records each builder call in order; awaiting the chain gives the configured answer.
vi.mock("@/lib/backend/supabase", () => {
  const chain: Record<string, unknown> = {};
  for (const method of ["update", "eq", "or"]) {
    chain[method] = (...args: unknown[]) => {
      backend.calls.push([method, ...args]);
      return chain;
    };
  }
  chain.then = (resolve: (value: unknown) => unknown) => resolve(backend.answer);
  return { supabase: { from: (table: string) => (backend.calls.push(["from", table]), chain) } };
});

beforeEach(() => {
  backend.calls = [];
  backend.answer = { error: null };
});

const base = { authLoading: false, hasUser: true, rowLoading: false, failed: false };

describe("decideOnboardingProgress", () => {
  it.each<[string, Partial<Parameters<typeof decideOnboardingProgress>[0]>, ReturnType<typeof decideOnboardingProgress>]>([
    ["while the session loads", { authLoading: true }, { state: "resolving", resumeStep: null }],
    ["without a user", { hasUser: false, row: null }, { state: "incomplete", resumeStep: null }],
    ["while the row loads", { rowLoading: true }, { state: "resolving", resumeStep: null }],
    ["after a failed read", { failed: true }, { state: "unknown", resumeStep: null }],
    ["without a row", { row: null }, { state: "unknown", resumeStep: null }],
    ["with completion not known", { row: { onboarding_step: 4, onboarding_completed: null } }, { state: "unknown", resumeStep: null }],
    ["once finished", { row: { onboarding_step: 7, onboarding_completed: true } }, { state: "complete", resumeStep: null }],
    ["part-way", { row: { onboarding_step: 5, onboarding_completed: false } }, { state: "incomplete", resumeStep: 5 }],
    ["before any stored step", { row: { onboarding_step: null, onboarding_completed: false } }, { state: "incomplete", resumeStep: null }],
    ["with a step below 1", { row: { onboarding_step: 0, onboarding_completed: false } }, { state: "incomplete", resumeStep: null }],
  ])("%s", (_case, inputs, expected) => {
    expect(decideOnboardingProgress({ ...base, row: undefined, ...inputs })).toEqual(expected);
  });
});

describe("progress writes", () => {
  it("raises the stored step only where it is missing or lower", async () => {
    await advanceOnboardingStep("u1", 4);
    expect(backend.calls).toEqual([
      ["from", "profiles"],
      ["update", { onboarding_step: 4 }],
      ["eq", "id", "u1"],
      ["or", "onboarding_step.is.null,onboarding_step.lt.4"],
    ]);
  });

  it("marks completion in the cache after the write lands", async () => {
    const client = new QueryClient();
    client.setQueryData(onboardingCompletionKey("u1"), { id: "u1", onboarding_completed: false });
    expect(await markOnboardingComplete("u1", client)).toBe(true);
    expect(backend.calls).toContainEqual(["update", { onboarding_completed: true }]);
    expect(client.getQueryData(onboardingCompletionKey("u1"))).toMatchObject({ onboarding_completed: true });
    expect(client.getQueryState(onboardingCompletionKey("u1"))?.isInvalidated).toBe(true);
  });

  it("leaves the cache alone and says so when the write is refused", async () => {
    backend.answer = { error: { message: "permission denied" } };
    const client = new QueryClient();
    client.setQueryData(onboardingCompletionKey("u1"), { id: "u1", onboarding_completed: false });
    expect(await markOnboardingComplete("u1", client)).toBe(false);
    expect(client.getQueryData(onboardingCompletionKey("u1"))).toMatchObject({ onboarding_completed: false });
  });
});
