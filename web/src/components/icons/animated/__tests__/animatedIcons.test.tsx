import { act, cleanup, fireEvent, render } from "@testing-library/react";
import { createRef, isValidElement, type ReactElement } from "react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";

import type { AnimatedIconHandle } from "../animatedIcon";
import { AnimatedNavIcon } from "../AnimatedNavIcon";
import { GripIcon } from "../GripIcon";
import { docTypeIconRenderer, navIconRenderer, renderNavIcon } from "../navIconRenderer";
import { TruckIcon } from "../TruckIcon";
import { UsersIcon } from "../UsersIcon";

// Every pose an icon is asked to play, in order; the real controls still run the animation.
const poses = vi.hoisted(() => ({ started: [] as unknown[] }));
vi.mock("motion/react", async (importOriginal) => {
  const motion = await importOriginal<typeof import("motion/react")>();
  return {
    ...motion,
    useAnimationControls: () => {
      const controls = motion.useAnimationControls();
      const start: typeof controls.start = (definition, transitionOverride) => {
        poses.started.push(definition);
        return controls.start(definition, transitionOverride);
      };
      return Object.assign(Object.create(controls) as typeof controls, { start });
    },
  };
});

beforeEach(() => {
  poses.started = [];
});
afterEach(cleanup);

const wrapper = (container: HTMLElement) => container.firstElementChild as HTMLElement;

describe("animated icons", () => {
  it("play on their own hover when nobody holds the handle", () => {
    const onMouseEnter = vi.fn();
    const { container } = render(<UsersIcon onMouseEnter={onMouseEnter} />);
    fireEvent.mouseEnter(wrapper(container));
    fireEvent.mouseLeave(wrapper(container));
    expect(poses.started).toEqual(["animate", "normal"]);
    expect(onMouseEnter).not.toHaveBeenCalled();
    expect(container.querySelector("svg")).toHaveAttribute("width", "28");
  });

  it("leave their hover to the parent that holds the handle", () => {
    const handle = createRef<AnimatedIconHandle>();
    const onMouseEnter = vi.fn();
    const { container } = render(<UsersIcon ref={handle} onMouseEnter={onMouseEnter} />);
    fireEvent.mouseEnter(wrapper(container));
    expect(poses.started).toEqual([]);
    expect(onMouseEnter).toHaveBeenCalledTimes(1);
    act(() => handle.current?.startAnimation());
    act(() => handle.current?.stopAnimation());
    expect(poses.started).toEqual(["animate", "normal"]);
  });

  it("the truck hands the pointer events on and still plays unattended", () => {
    const onMouseEnter = vi.fn();
    const { container } = render(<TruckIcon onMouseEnter={onMouseEnter} />);
    fireEvent.mouseEnter(wrapper(container));
    expect(onMouseEnter).toHaveBeenCalledTimes(1);
    expect(poses.started).toEqual(["animate"]);
  });

  it("the grip plays one sweep however often it is started during one", () => {
    const handle = createRef<AnimatedIconHandle>();
    render(<GripIcon ref={handle} />);
    act(() => {
      handle.current?.startAnimation();
      handle.current?.startAnimation();
    });
    expect(poses.started).toEqual(["animate"]);
    act(() => handle.current?.stopAnimation());
    act(() => handle.current?.startAnimation());
    expect(poses.started).toEqual(["animate", "animate"]);
  });
});

describe("AnimatedNavIcon", () => {
  it("plays exactly while hovered, not on its own hover", () => {
    const { container, rerender } = render(<AnimatedNavIcon id="people" hovered={false} />);
    poses.started = [];
    fireEvent.mouseEnter(wrapper(container));
    expect(poses.started).toEqual([]);
    rerender(<AnimatedNavIcon id="people" hovered />);
    rerender(<AnimatedNavIcon id="people" hovered={false} />);
    expect(poses.started).toEqual(["animate", "normal"]);
    expect(container.querySelector("svg")).toHaveAttribute("width", "20");
  });

  it("bounces the star while hovered", () => {
    const { rerender } = render(<AnimatedNavIcon id="starred" hovered={false} size={16} />);
    poses.started = [];
    rerender(<AnimatedNavIcon id="starred" hovered size={16} />);
    expect(poses.started).toEqual(["animate"]);
  });

  it("draws the named icon for an id without an animation", () => {
    const { container } = render(<AnimatedNavIcon id="camera" />);
    expect(container.querySelector("svg.lucide-camera")).toHaveAttribute("width", "18");
  });
});

describe("nav icon renderers", () => {
  const fallback = <span data-testid="fallback" />;

  it.each([
    ["a page id", navIconRenderer("schedule", { fallback }), true],
    ["an unknown id", navIconRenderer("nowhere", { fallback }), false],
    ["no id", navIconRenderer(undefined, { fallback }), false],
    ["a document type with a section", docTypeIconRenderer("beatboard", { fallback }), true],
    ["a document type without one", docTypeIconRenderer("file", { fallback }), false],
  ])("%s", (_label, icon, animated) => {
    expect(typeof icon === "function").toBe(animated);
    const drawn = renderNavIcon(icon, true);
    if (animated) expect(isValidElement(drawn) && (drawn as ReactElement<{ hovered: boolean }>).props.hovered).toBe(true);
    else expect(drawn).toBe(fallback);
  });
});
