// The box values of the script's blocks that the page layout reads, taken from the computed style
// once per class list: the page's stylesheet styles top-level blocks by their classes alone, so a
// long script has a handful of distinct styles, and reading each of thousands of blocks' styles
// on every layout made it the slowest part. The first block is read on its own (it loses its top
// margin as the first child).
export interface BlockStyle {
  marginTop: number;
  marginBottom: number;
  paddingTop: number;
}

export type BlockStyles = (element: Element) => BlockStyle;

function read(element: Element): BlockStyle {
  const style = getComputedStyle(element);
  return {
    marginTop: parseFloat(style.marginTop) || 0,
    marginBottom: parseFloat(style.marginBottom) || 0,
    paddingTop: parseFloat(style.paddingTop) || 0,
  };
}

// One layout's reader: the styles it keeps hold only while nothing changes the page's CSS.
export function blockStyles(): BlockStyles {
  const byClasses = new Map<string, BlockStyle>();
  return (element) => {
    if (element === element.parentElement?.firstElementChild) return read(element);
    let style = byClasses.get(element.className);
    if (!style) {
      style = read(element);
      byClasses.set(element.className, style);
    }
    return style;
  };
}
