import { render, renderHook, screen } from "@testing-library/react";
import type { ReactNode } from "react";
import { describe, expect, it } from "vitest";

import { CanvasLayout } from "../CanvasLayout";
import { DocumentLayout } from "../DocumentLayout";
import { LayoutToolbarBand } from "../LayoutToolbarBand";
import { NoShellLayout } from "../NoShellLayout";
import { PageLayout } from "../PageLayout";
import { ShellScopeProvider, useShellScope, type ShellScope } from "../ShellScope";

const part = (container: HTMLElement, name: string) => container.querySelector(`[data-rk-layout-part="${name}"]`);
const band = (container: HTMLElement) => container.querySelector("[data-rk-toolbar-band]");

describe("PageLayout", () => {
  it("lays its slots out in fixed places, whatever order the page writes them in", () => {
    const { container } = render(
      <PageLayout>
        <PageLayout.Sidebar>Scene notes</PageLayout.Sidebar>
        <PageLayout.Body>Shot table</PageLayout.Body>
        <PageLayout.ActionsRight>Add Shot</PageLayout.ActionsRight>
        <PageLayout.Breadcrumb>Late Bloomers / Shot List</PageLayout.Breadcrumb>
        <PageLayout.ActionsLeft>Filter</PageLayout.ActionsLeft>
      </PageLayout>,
    );
    const toolbar = band(container);
    expect(toolbar).toHaveAttribute("data-rk-toolbar-band", "page");
    const [left, center, right] = [...toolbar!.children];
    expect(left).toHaveTextContent("Filter");
    expect(center).toBeEmptyDOMElement();
    expect(right).toHaveTextContent("Add Shot");
    expect(part(container, "body")).toHaveTextContent("Shot table");
    expect(part(container, "sidebar")).toHaveTextContent("Scene notes");
    const order = [toolbar, screen.getByText("Late Bloomers / Shot List"), part(container, "body"), part(container, "sidebar")];
    for (let i = 1; i < order.length; i++) {
      expect(order[i - 1]!.compareDocumentPosition(order[i]!) & Node.DOCUMENT_POSITION_FOLLOWING).toBeTruthy();
    }
  });

  it("draws no band and no side panel for a body alone, and drops children that are not its slots", () => {
    const { container } = render(
      <PageLayout>
        <p>Stray paragraph</p>
        <PageLayout.Body>Projects</PageLayout.Body>
        Loose text
      </PageLayout>,
    );
    expect(band(container)).toBeNull();
    expect(part(container, "sidebar")).toBeNull();
    expect(screen.queryByText("Stray paragraph")).not.toBeInTheDocument();
    expect(container).not.toHaveTextContent("Loose text");
  });

  it("renders two body slots in order inside the body area, with the caller's style", () => {
    const { container } = render(
      <PageLayout>
        <PageLayout.Body style={{ padding: 4 }}>First</PageLayout.Body>
        <PageLayout.Body>Second</PageLayout.Body>
      </PageLayout>,
    );
    const body = part(container, "body")!;
    expect(body).toHaveTextContent("FirstSecond");
    expect(screen.getByText("First")).toHaveStyle({ padding: "4px", height: "100%" });
  });
});

describe("DocumentLayout", () => {
  it("with only a footer shows the canvas area and the footer, no band", () => {
    const { container } = render(
      <DocumentLayout>
        <DocumentLayout.Footer>1,204 words</DocumentLayout.Footer>
      </DocumentLayout>,
    );
    expect(band(container)).toBeNull();
    expect(part(container, "canvas")).toBeInTheDocument();
    expect(part(container, "footer")).toHaveTextContent("1,204 words");
    expect(part(container, "left-panel")).toBeNull();
    expect(part(container, "right-panel")).toBeNull();
  });

  it("puts the toolbars in a toolbar band and the writing column between the panels", () => {
    const { container } = render(
      <DocumentLayout>
        <DocumentLayout.Canvas>INT. HOUSE - DAY</DocumentLayout.Canvas>
        <DocumentLayout.RightPanel>Comments</DocumentLayout.RightPanel>
        <DocumentLayout.ToolbarRight>Share</DocumentLayout.ToolbarRight>
        <DocumentLayout.LeftPanel>Outline</DocumentLayout.LeftPanel>
        <DocumentLayout.ToolbarLeft>Bold</DocumentLayout.ToolbarLeft>
      </DocumentLayout>,
    );
    const toolbar = band(container)!;
    expect(toolbar).toHaveAttribute("data-rk-toolbar-band", "toolbar");
    expect(toolbar.children[0]).toHaveTextContent("Bold");
    expect(toolbar.children[2]).toHaveTextContent("Share");
    const row = part(container, "canvas")!.parentElement!;
    expect([...row.children].map((child) => child.textContent)).toEqual(["Outline", "INT. HOUSE - DAY", "Comments"]);
    expect(screen.getByText("INT. HOUSE - DAY")).toHaveStyle({ maxWidth: "760px" });
    expect(screen.getByText("Outline")).toHaveStyle({ padding: "12px" });
  });
});

describe("CanvasLayout", () => {
  it("floats the toolbar and controls over the surface and leaves out what is not given", () => {
    const { container, rerender } = render(
      <CanvasLayout>
        <CanvasLayout.FloatingControls>Zoom</CanvasLayout.FloatingControls>
        <CanvasLayout.Surface>Board</CanvasLayout.Surface>
        <CanvasLayout.FloatingToolbar>Pen</CanvasLayout.FloatingToolbar>
      </CanvasLayout>,
    );
    const surface = part(container, "surface")!;
    expect(surface).toContainElement(screen.getByText("Board"));
    expect(part(container, "floating-toolbar")).toHaveStyle({ position: "absolute", bottom: "24px", zIndex: "10" });
    expect(part(container, "floating-controls")).toHaveStyle({ position: "absolute", right: "24px", bottom: "24px" });
    expect(surface).toContainElement(part(container, "floating-controls") as HTMLElement);
    expect(part(container, "left-panel")).toBeNull();

    rerender(
      <CanvasLayout>
        <CanvasLayout.LeftPanel>Layers</CanvasLayout.LeftPanel>
        <CanvasLayout.Surface>Board</CanvasLayout.Surface>
      </CanvasLayout>,
    );
    expect(part(container, "left-panel")).toHaveTextContent("Layers");
    expect(part(container, "floating-toolbar")).toBeNull();
    expect(part(container, "floating-controls")).toBeNull();
  });
});

describe("NoShellLayout", () => {
  it.each([
    ["default", "var(--bg-page)", { width: "100%", height: "100%" }],
    ["centered", "var(--bg-page)", { width: "100%", maxWidth: "480px" }],
    ["splash", "var(--bg-app)", { width: "100%", height: "100%" }],
  ] as const)("%s fills with %s and sizes its content box", (variant, fill, inner) => {
    const { container } = render(
      <NoShellLayout variant={variant}>
        <NoShellLayout.Body>Sign in</NoShellLayout.Body>
      </NoShellLayout>,
    );
    const frame = container.firstElementChild as HTMLElement;
    expect(frame.style.background).toBe(fill);
    expect(frame).toHaveStyle({ minHeight: "100vh" });
    expect(part(container, "body")).toHaveStyle(inner);
    expect(part(container, "body")).toHaveTextContent("Sign in");
  });
});

describe("LayoutToolbarBand", () => {
  it("draws nothing when all three parts are empty", () => {
    const { container } = render(<LayoutToolbarBand left={[]} center={null} right={undefined} />);
    expect(container).toBeEmptyDOMElement();
  });

  it("reaches over the page padding in the page variant only", () => {
    const { container, rerender } = render(<LayoutToolbarBand center="Title" />);
    const page = band(container) as HTMLElement;
    expect([page.style.marginTop, page.style.marginLeft, page.style.marginBottom]).toEqual([
      "calc(-1 * var(--space-6, 24px))",
      "calc(-1 * var(--space-6, 24px))",
      "var(--space-6, 24px)",
    ]);
    rerender(<LayoutToolbarBand center="Title" variant="toolbar" />);
    expect((band(container) as HTMLElement).style.marginTop).toBe("");
  });
});

describe("useShellScope", () => {
  it("answers the dashboard outside any provider", () => {
    const { result } = renderHook(() => useShellScope());
    expect(result.current).toEqual({ mode: "dashboard" });
  });

  it("answers the scope of the nearest provider", () => {
    const project: ShellScope = {
      mode: "project",
      projectId: "6f1c2a8e-0000-4000-8000-000000000001",
      projectName: "Late Bloomers",
      pinnedItems: [{ id: "doc-1", type: "richdoc", label: "Treatment", href: "/projects/late-bloomers/docs/doc-1" }],
    };
    const wrapper = ({ children }: { children: ReactNode }) => (
      <ShellScopeProvider value={{ mode: "dashboard" }}>
        <ShellScopeProvider value={project}>{children}</ShellScopeProvider>
      </ShellScopeProvider>
    );
    const { result } = renderHook(() => useShellScope(), { wrapper });
    expect(result.current).toBe(project);
  });
});
