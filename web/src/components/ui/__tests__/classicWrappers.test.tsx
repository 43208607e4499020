import { act, fireEvent, render, renderHook, screen } from "@testing-library/react";
import type { ReactNode } from "react";
import { useForm } from "react-hook-form";
import { MemoryRouter } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { NavLink } from "../../NavLink";
import { BreadcrumbPage } from "../breadcrumb";
import { ChartContainer, ChartStyle, ChartTooltipContent } from "../chart";
import { Carousel, CarouselContent, CarouselItem, CarouselNext, type CarouselProps } from "../carousel";
import { Form, FormField, FormItem, FormMessage, useFormField } from "../form";
import { PaginationLink } from "../pagination";
import { UiToggleGroup, UiToggleGroupItem } from "../toggle-group";

describe("UiToggleGroup", () => {
  it("gives its items the group's size over their own", () => {
    render(
      <UiToggleGroup type="single" size="sm">
        <UiToggleGroupItem value="a" size="lg">
          A
        </UiToggleGroupItem>
      </UiToggleGroup>,
    );
    const item = screen.getByRole("radio", { name: "A" });
    expect(item).toHaveClass("h-9");
    expect(item).not.toHaveClass("h-11");
  });
});

describe("breadcrumb and pagination", () => {
  it("marks the current page", () => {
    render(
      <>
        <BreadcrumbPage>Navigation</BreadcrumbPage>
        <PaginationLink href="#2" isActive>
          2
        </PaginationLink>
        <PaginationLink href="#3">3</PaginationLink>
      </>,
    );
    expect(screen.getByText("Navigation")).toHaveAttribute("aria-current", "page");
    expect(screen.getByText("Navigation")).toHaveAttribute("aria-disabled", "true");
    expect(screen.getByText("2")).toHaveAttribute("aria-current", "page");
    expect(screen.getByText("3")).not.toHaveAttribute("aria-current");
  });
});

describe("NavLink", () => {
  it("joins the active class while its route is active", () => {
    render(
      <MemoryRouter initialEntries={["/lab"]}>
        <NavLink to="/lab" end className="base" activeClassName="on">
          Lab
        </NavLink>
        <NavLink to="/lab/tokens" className="base" activeClassName="on">
          Tokens
        </NavLink>
      </MemoryRouter>,
    );
    expect(screen.getByRole("link", { name: "Lab" })).toHaveClass("base on");
    expect(screen.getByRole("link", { name: "Tokens" })).not.toHaveClass("on");
  });
});

function FormWith({ children, error }: { children: ReactNode; error?: string }) {
  const form = useForm({ defaultValues: { name: "" } });
  if (error && !form.formState.errors.name) form.setError("name", { message: error });
  return <Form {...form}>{children}</Form>;
}

function MessageField({ error, children }: { error?: string; children?: ReactNode }) {
  return (
    <FormWith error={error}>
      <FormField
        name="name"
        render={() => (
          <FormItem>
            <FormMessage>{children}</FormMessage>
          </FormItem>
        )}
      />
    </FormWith>
  );
}

describe("form parts", () => {
  it.each([
    ["no error and no children: nothing", undefined, undefined, null],
    ["no error: its children", undefined, "Pick a name.", "Pick a name."],
    ["an error: the error's message", "Name is required.", "Pick a name.", "Name is required."],
  ])("FormMessage with %s", (_, error, children, shown) => {
    const { container } = render(<MessageField error={error}>{children}</MessageField>);
    expect(container.querySelector("p")?.textContent ?? null).toBe(shown);
  });

  it("useFormField inside a FormItem but outside any FormField throws", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const wrapper = ({ children }: { children: ReactNode }) => (
      <FormWith>
        <FormItem>{children}</FormItem>
      </FormWith>
    );
    expect(() => renderHook(() => useFormField(), { wrapper })).toThrow("useFormField should be used within <FormField>");
  });
});

// The carousel engine reads media queries and watches its slides; the document here has neither.
function stubBrowserWatchers() {
  const quiet = { observe() {}, unobserve() {}, disconnect() {} };
  vi.stubGlobal("matchMedia", (query: string) => ({
    matches: false,
    media: query,
    addEventListener() {},
    removeEventListener() {},
    addListener() {},
    removeListener() {},
  }));
  vi.stubGlobal("IntersectionObserver", function IntersectionObserver() {
    return quiet;
  });
  vi.stubGlobal("ResizeObserver", function ResizeObserver() {
    return quiet;
  });
}

function renderCarousel(props: CarouselProps) {
  stubBrowserWatchers();
  render(
    <Carousel {...props}>
      <CarouselContent>
        {["One", "Two", "Three"].map((slide) => (
          <CarouselItem key={slide}>{slide}</CarouselItem>
        ))}
      </CarouselContent>
      <CarouselNext />
    </Carousel>,
  );
}

describe("Carousel", () => {
  afterEach(() => vi.unstubAllGlobals());

  it.each(["horizontal", "vertical"] as const)("moves with the arrow keys when %s", async (orientation) => {
    let engine: Parameters<NonNullable<CarouselProps["setApi"]>>[0];
    renderCarousel({ orientation, setApi: (value) => (engine = value) });
    await act(async () => {});
    expect(engine).toBeDefined();
    const next = vi.spyOn(engine!, "scrollNext").mockImplementation(() => {});
    const prev = vi.spyOn(engine!, "scrollPrev").mockImplementation(() => {});
    fireEvent.keyDown(screen.getByText("Two"), { key: "ArrowRight" });
    fireEvent.keyDown(screen.getByText("Two"), { key: "ArrowLeft" });
    expect(next).toHaveBeenCalledTimes(1);
    expect(prev).toHaveBeenCalledTimes(1);
    expect(screen.getByRole("region")).toHaveAttribute("aria-roledescription", "carousel");
    expect(screen.getByRole("button", { name: "Next slide" }).className.includes("rotate-90")).toBe(orientation === "vertical");
  });

  it("useCarousel outside a carousel throws", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    expect(() => render(<CarouselItem>lost</CarouselItem>)).toThrow("useCarousel must be used within a <Carousel />");
  });
});

describe("chart parts", () => {
  afterEach(() => vi.unstubAllGlobals());

  it("writes no style without colours, and a theme's block only with that theme's colours", () => {
    const { container, rerender } = render(<ChartStyle id="chart-a" config={{ shots: { label: "Shots" } }} />);
    expect(container.querySelector("style")).toBeNull();
    rerender(
      <ChartStyle id="chart-a" config={{ shots: { label: "Shots", color: "red" }, takes: { theme: { light: "blue", dark: "" } } }} />,
    );
    expect(container.querySelector("style")?.innerHTML).toBe(
      " [data-chart=chart-a] {\n  --color-shots: red;\n  --color-takes: blue;\n}\n.dark [data-chart=chart-a] {\n  --color-shots: red;\n}",
    );
  });

  it("shows an item whose value is 0 by name alone", () => {
    // The chart's responsive frame draws its content once it has a size.
    stubBrowserWatchers();
    vi.spyOn(HTMLElement.prototype, "getBoundingClientRect").mockReturnValue(DOMRect.fromRect({ width: 300, height: 150 }));
    vi.spyOn(HTMLElement.prototype, "clientWidth", "get").mockReturnValue(300);
    vi.spyOn(HTMLElement.prototype, "clientHeight", "get").mockReturnValue(150);
    render(
      <ChartContainer config={{ shots: { label: "Shots" } }}>
        <ChartTooltipContent
          active
          hideLabel
          payload={[
            { name: "shots", dataKey: "shots", value: 0 },
            { name: "takes", dataKey: "takes", value: 1200 },
          ]}
        />
      </ChartContainer>,
    );
    expect(screen.getByText("Shots").parentElement?.parentElement).toHaveTextContent(/^Shots$/);
    expect(screen.getByText("takes").parentElement?.parentElement).toHaveTextContent((1200).toLocaleString());
  });

  it("useChart outside a chart throws", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    expect(() => render(<ChartTooltipContent active payload={[{ name: "x", value: 1 }]} />)).toThrow(
      "useChart must be used within a <ChartContainer />",
    );
  });
});
