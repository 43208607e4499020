import { renderHook } from "@testing-library/react";
import { expect, it } from "vitest";

import { useSkeletonUntilShown } from "../useSkeletonUntilShown";

type Step = readonly [loading: boolean, subject: string];

it.each<{ when: string; steps: readonly Step[]; skeleton: boolean }>([
  { when: "on the first load", steps: [[true, "a"]], skeleton: true },
  {
    when: "once the content loaded",
    steps: [
      [true, "a"],
      [false, "a"],
    ],
    skeleton: false,
  },
  {
    when: "on a refetch after the content showed",
    steps: [
      [true, "a"],
      [false, "a"],
      [true, "a"],
    ],
    skeleton: false,
  },
  {
    when: "while another subject loads first",
    steps: [
      [false, "a"],
      [true, "b"],
    ],
    skeleton: true,
  },
  {
    when: "when an earlier subject loads again after another",
    steps: [
      [false, "a"],
      [false, "b"],
      [true, "a"],
    ],
    skeleton: true,
  },
])("skeleton $skeleton $when", ({ steps, skeleton }) => {
  const [[loading, subject], ...rest] = steps as [Step, ...Step[]];
  const { result, rerender } = renderHook(
    (props: { loading: boolean; subject: string }) => useSkeletonUntilShown(props.loading, props.subject),
    {
      initialProps: { loading, subject },
    },
  );
  for (const [nextLoading, nextSubject] of rest) rerender({ loading: nextLoading, subject: nextSubject });
  expect(result.current).toBe(skeleton);
});
