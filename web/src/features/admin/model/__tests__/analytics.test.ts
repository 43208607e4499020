import { describe, expect, it } from "vitest";

import { activatedSub, drawFunnel, signupsSub, stitchVisitFunnel, type FunnelAnswer } from "../analytics";

const hosts = { landing: "landing.example", app: "app.example" };
const funnel = (...people: number[]): FunnelAnswer => ({
  steps: people.map((count, index) => ({ key: `s${index}`, label: `Step ${index}`, people: count })),
});
const steps = (...people: number[]) => people.map((count, index) => ({ key: `s${index}`, label: `Step ${index}`, people: count }));

describe("stitchVisitFunnel", () => {
  it("needs all three answers", () => {
    expect(stitchVisitFunnel({ visitors: 50, signups: 10, rate: 0.2 }, funnel(10, 8, 6), undefined, hosts)).toBeNull();
  });

  it("counts only, without percentages, below twenty visitors", () => {
    const drawn = stitchVisitFunnel({ visitors: 12, signups: 6, rate: null }, funnel(6, 4, 3), funnel(3, 2, 1), hosts)!;
    expect(drawn.steps.map((step) => step.people)).toEqual([12, 6, 4, 3, 1]);
    expect(drawn.tooFewToRate).toBe(true);
    expect(drawn.pairs.every((pair) => pair.pct === null)).toBe(true);
    expect(drawn.steps[0]?.provenance).toContain("landing.example or app.example");
  });

  it("shows an inverted pair as no loss and marks the funnel non-monotonic", () => {
    const drawn = stitchVisitFunnel({ visitors: 100, signups: 20, rate: 0.2 }, funnel(20, 25, 10), funnel(10, 8, 5), hosts)!;
    expect(drawn.pairs[1]).toEqual({ lost: 0, pct: 0, inverted: true, biggest: false });
    expect(drawn.nonMonotonic).toBe(true);
  });
});

describe("drawFunnel", () => {
  it("marks only the earlier of two equal biggest drops", () => {
    const drawn = drawFunnel(steps(100, 70, 70, 40));
    expect(drawn.pairs.map((pair) => pair.biggest)).toEqual([true, false, false]);
    expect(drawn.pairs[0]?.pct).toBeCloseTo(0.3);
  });

  it("an empty first step has nothing to rate", () => {
    const drawn = drawFunnel(steps(0, 0, 0));
    expect(drawn.entered).toBe(0);
    expect(drawn.pairs.every((pair) => !pair.biggest && pair.pct === null)).toBe(true);
  });
});

describe("tile lines", () => {
  it.each([
    [{ visitors: 12, signups: 3, rate: null }, "of 12 visitors, too few to rate"],
    [{ visitors: 0, signups: 0, rate: null }, "no visitors to convert yet"],
    [{ visitors: 200, signups: 25, rate: 0.125 }, "13% of visitors"],
  ])("signups of %o read %s", (conversion, text) => {
    expect(signupsSub(conversion)).toBe(text);
  });

  it.each([
    [5, 40, "13% of signups"],
    [0, 10, "no first projects recorded in this window"],
    [2, 10, "of 10 signups, too few to rate"],
  ])("%i activated of %i signups read %s", (activated, signups, text) => {
    expect(activatedSub(activated, signups)).toBe(text);
  });
});
