// The table formula language: numbers, cell references and ranges, the four operators and the
// caret, parentheses, and SUM, AVERAGE (AVG), MIN, MAX and COUNT. Evaluation throws an Error whose
// message is one of the spreadsheet error codes.
export const FORMULA_ERRORS = ["#ERROR!", "#VALUE!", "#REF!", "#NAME?", "#DIV/0!", "#CYCLE!"] as const;
export type FormulaError = (typeof FORMULA_ERRORS)[number];

export interface CellAddress {
  row: number;
  col: number;
}

/** A range's cell: its number, or a blank cell, or text that is not a number. */
export type RangeValue = number | "blank" | "text";

/** Reads the value at a logical grid position; throws a code for a position without a cell. */
export interface CellReader {
  cell(address: CellAddress): number;
  range(from: CellAddress, to: CellAddress): RangeValue[];
}

type Token =
  | { kind: "number"; value: number }
  | { kind: "ref"; address: CellAddress }
  | { kind: "name"; name: string }
  | { kind: "symbol"; symbol: string };

const fail = (code: FormulaError): never => {
  throw new Error(code);
};

/** Spreadsheet column letters of a zero-based index: 0 → A, 25 → Z, 26 → AA. */
export function columnLabel(index: number): string {
  let label = "";
  for (let n = index + 1; n > 0; n = Math.floor((n - 1) / 26)) label = String.fromCharCode(65 + ((n - 1) % 26)) + label;
  return label;
}

export function cellLabel({ row, col }: CellAddress): string {
  return `${columnLabel(col)}${row + 1}`;
}

function columnIndex(letters: string): number {
  let index = 0;
  for (const letter of letters.toUpperCase()) index = index * 26 + (letter.charCodeAt(0) - 64);
  return index - 1;
}

const NUMBER = /^(?:\d+(?:\.\d*)?|\.\d+)/;
const REFERENCE = /^\$?([A-Za-z]+)\$?([1-9]\d*)/;
const NAME = /^[A-Za-z_][A-Za-z0-9_]*/;
const SYMBOLS = "+-*/^(),:";

export function stripFormulaPrefix(text: string): string {
  const trimmed = text.trim();
  return (trimmed.startsWith("=") ? trimmed.slice(1) : trimmed).trim();
}

function tokenise(expression: string): Token[] {
  const tokens: Token[] = [];
  let rest = stripFormulaPrefix(expression);
  while (rest.length > 0) {
    const space = /^\s+/.exec(rest);
    if (space) {
      rest = rest.slice(space[0].length);
      continue;
    }
    const number = NUMBER.exec(rest);
    if (number) {
      tokens.push({ kind: "number", value: Number(number[0]) });
      rest = rest.slice(number[0].length);
      continue;
    }
    const reference = REFERENCE.exec(rest);
    // References come before names: SUM1 is a cell, SUM a function.
    if (reference) {
      tokens.push({ kind: "ref", address: { col: columnIndex(reference[1]!), row: Number(reference[2]) - 1 } });
      rest = rest.slice(reference[0].length);
      continue;
    }
    const name = NAME.exec(rest);
    if (name) {
      tokens.push({ kind: "name", name: name[0].toUpperCase() });
      rest = rest.slice(name[0].length);
      continue;
    }
    if (SYMBOLS.includes(rest[0]!)) {
      tokens.push({ kind: "symbol", symbol: rest[0]! });
      rest = rest.slice(1);
      continue;
    }
    fail("#ERROR!");
  }
  return tokens;
}

type Value = number | { range: RangeValue[] };

// Blank cells of a range are no values at all (as in spreadsheets), so the average of a column
// with gaps is the average of its numbers. COUNT counts numbers and passes over text, the same
// count the table calculator shows; the other functions refuse text.
const COUNTS_TEXT_AS_NOTHING = new Set(["COUNT"]);
const FUNCTIONS: Record<string, (values: number[]) => number> = {
  SUM: (values) => values.reduce((sum, value) => sum + value, 0),
  AVERAGE: (values) => (values.length === 0 ? fail("#DIV/0!") : values.reduce((sum, value) => sum + value, 0) / values.length),
  MIN: (values) => (values.length === 0 ? 0 : Math.min(...values)),
  MAX: (values) => (values.length === 0 ? 0 : Math.max(...values)),
  COUNT: (values) => values.length,
};
FUNCTIONS.AVG = FUNCTIONS.AVERAGE!;

export function evaluateFormula(expression: string, reader: CellReader): number {
  const tokens = tokenise(expression);
  let position = 0;
  const peek = () => tokens[position];
  const isSymbol = (symbol: string) => {
    const token = peek();
    return token?.kind === "symbol" && token.symbol === symbol;
  };
  const number = (value: Value): number => (typeof value === "number" ? value : fail("#VALUE!"));

  function expressionLevel(): Value {
    let left = term();
    while (isSymbol("+") || isSymbol("-")) {
      const plus = isSymbol("+");
      position++;
      const right = term();
      left = plus ? number(left) + number(right) : number(left) - number(right);
    }
    return left;
  }
  function term(): Value {
    let left = power();
    while (isSymbol("*") || isSymbol("/")) {
      const times = isSymbol("*");
      position++;
      const right = power();
      if (times) left = number(left) * number(right);
      else {
        const divisor = number(right);
        if (divisor === 0) fail("#DIV/0!");
        left = number(left) / divisor;
      }
    }
    return left;
  }
  function power(): Value {
    let left = unary();
    while (isSymbol("^")) {
      position++;
      left = number(left) ** number(unary());
    }
    return left;
  }
  function unary(): Value {
    if (isSymbol("+")) {
      position++;
      return number(unary());
    }
    if (isSymbol("-")) {
      position++;
      return -number(unary());
    }
    return primary();
  }
  function primary(): Value {
    const token = peek();
    if (!token) return fail("#ERROR!");
    if (token.kind === "number") {
      position++;
      return token.value;
    }
    if (token.kind === "ref") {
      position++;
      if (!isSymbol(":")) return reader.cell(token.address);
      position++;
      const end = peek();
      if (end?.kind !== "ref") return fail("#REF!");
      position++;
      return { range: reader.range(token.address, end.address) };
    }
    if (token.kind === "name") {
      position++;
      const apply = FUNCTIONS[token.name];
      if (!apply) return fail("#NAME?");
      if (!isSymbol("(")) return fail("#ERROR!");
      position++;
      const values: number[] = [];
      if (!isSymbol(")")) {
        for (;;) {
          const argument = expressionLevel();
          if (typeof argument === "number") values.push(argument);
          else {
            for (const item of argument.range) {
              if (typeof item === "number") values.push(item);
              else if (item === "text" && !COUNTS_TEXT_AS_NOTHING.has(token.name)) fail("#VALUE!");
            }
          }
          if (isSymbol(",")) {
            position++;
            continue;
          }
          break;
        }
      }
      if (!isSymbol(")")) return fail("#ERROR!");
      position++;
      return apply(values);
    }
    if (token.symbol === "(") {
      position++;
      const inner = expressionLevel();
      if (!isSymbol(")")) return fail("#ERROR!");
      position++;
      return inner;
    }
    return fail("#ERROR!");
  }

  const value = expressionLevel();
  if (position !== tokens.length || typeof value !== "number") fail("#ERROR!");
  return value as number;
}

/** A cell's plain text as a number: "" is 0, "15%" is 0.15, "$1,200.50" is 1200.5. */
export function parseCellNumber(text: string): number {
  let rest = text.trim();
  if (rest === "") return 0;
  let scale = 1;
  if (rest.endsWith("%")) {
    scale = 0.01;
    rest = rest.slice(0, -1).trim();
  }
  rest = rest.replace(/^[$€£]\s*/, "").replace(/,/g, "");
  const value = rest === "" ? Number.NaN : Number(rest) * scale;
  return Number.isFinite(value) ? value : fail("#VALUE!");
}

const DISPLAY = new Intl.NumberFormat("en-AU", { useGrouping: false, maximumFractionDigits: 10 });

export function formatFormulaValue(value: number): string {
  if (!Number.isFinite(value)) return "#ERROR!";
  return Object.is(value, -0) ? "0" : DISPLAY.format(value);
}

export function formulaErrorCode(error: unknown): FormulaError {
  const message = error instanceof Error ? error.message : "";
  return (FORMULA_ERRORS as readonly string[]).includes(message) ? (message as FormulaError) : "#ERROR!";
}
