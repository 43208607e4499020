// Follows a link's focusType and focusId to the record it names: waits for the record's element
// to render, scrolls it to the middle, drops the two parameters and flashes the record (its table
// row when it sits in one) once the scroll has settled.
import { useEffect, useRef } from "react";
import { useLocation, useSearchParams } from "react-router-dom";

const FIRST_LOOK_MS = 100;
const RETRY_MS = 150;
const GIVE_UP_MS = 4_000;
const STILL_FRAMES = 3;
const STILL_PX = 0.5;
const SETTLE_MAX_MS = 1_500;
const HIGHLIGHT_MS = 2_600;

export const FOCUS_HIGHLIGHT_CLASS = "search-focus-highlight";
export const FOCUS_ROW_HIGHLIGHT_CLASS = "search-focus-highlight-row";

function afterFrame(delay: number, run: () => void): void {
  requestAnimationFrame(() => window.setTimeout(run, delay));
}

// The type is one of the page's own record types, never free text from the link.
function findTarget(type: string, id: string): HTMLElement | null {
  const attribute = `data-${type}-id`;
  for (const element of document.querySelectorAll<HTMLElement>(`[${attribute}]`)) {
    if (element.getAttribute(attribute) === id) return element;
  }
  return null;
}

function whenSettled(element: HTMLElement, done: () => void): void {
  const start = performance.now();
  let reference = element.getBoundingClientRect().top;
  let still = 0;
  const sample = () => {
    const top = element.getBoundingClientRect().top;
    if (Math.abs(top - reference) < STILL_PX) still += 1;
    else {
      reference = top;
      still = 0;
    }
    if (still >= STILL_FRAMES || performance.now() - start >= SETTLE_MAX_MS) done();
    else requestAnimationFrame(sample);
  };
  requestAnimationFrame(sample);
}

function flash(element: HTMLElement): void {
  const row = element.closest<HTMLElement>('[role="row"]');
  const target = row && row.querySelector('[role="cell"]') ? row : element;
  const className = target === row ? FOCUS_ROW_HIGHLIGHT_CLASS : FOCUS_HIGHLIGHT_CLASS;
  target.classList.remove(className);
  // Reading the layout restarts the highlight's animation.
  void target.offsetWidth;
  target.classList.add(className);
  window.setTimeout(() => target.classList.remove(className), HIGHLIGHT_MS);
}

export function useFocusEntity(types: readonly string[]): void {
  const [params, setParams] = useSearchParams();
  const location = useLocation();
  const running = useRef(false);
  const focusType = params.get("focusType");
  const focusId = params.get("focusId");
  const typeList = types.join(",");

  useEffect(() => {
    if (!focusType || !focusId || !typeList.split(",").includes(focusType) || running.current) return;
    running.current = true;
    const start = performance.now();
    const look = () => {
      const element = findTarget(focusType, focusId);
      if (!element) {
        if (performance.now() - start < GIVE_UP_MS) afterFrame(RETRY_MS, look);
        else running.current = false;
        return;
      }
      element.scrollIntoView({ block: "center", behavior: "smooth" });
      setParams(
        (current) => {
          const next = new URLSearchParams(current);
          next.delete("focusType");
          next.delete("focusId");
          return next;
        },
        { replace: true },
      );
      running.current = false;
      whenSettled(element, () => flash(element));
    };
    afterFrame(FIRST_LOOK_MS, look);
  }, [focusType, focusId, location.key, typeList, setParams]);
}
