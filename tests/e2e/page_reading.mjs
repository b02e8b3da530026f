// Reading and pressing a page of the application from a check. Chromium 102 cannot run
// playwright's visibility checks: elements are found and clicked inside the page.
import assert from 'node:assert/strict';

// The helpers of the page that `currentPage()` gives at the time of each call; `picturePath`
// names the file of a picture by its name.
export function pageReading(currentPage, picturePath = (name) => `${name}.png`) {
  const evaluate = (fn, arg) => currentPage().evaluate(fn, arg);
  return {
    // The window as it is shown, once the page's last changes are painted.
    picture: async (name) => {
      await currentPage().waitForTimeout(200);
      await currentPage().screenshot({ path: picturePath(name) });
    },
    // The command `command` run as the page would: { ok, value } or { ok, error }.
    call: (command, args) =>
      evaluate(
        ([c, a]) =>
          window.__TARVO_SHELL__.invoke(c, a).then(
            (value) => ({ ok: true, value }),
            (error) => ({ ok: false, error: String(error) }),
          ),
        [command, args],
      ),
    has: (selector) => evaluate((s) => document.querySelector(s) !== null, selector),
    text: (selector) => evaluate((s) => document.querySelector(s)?.textContent ?? null, selector),
    click: async (selector) => {
      const found = await evaluate((s) => {
        const element = document.querySelector(s);
        element?.click();
        return element !== null;
      }, selector);
      assert.ok(found, `an element ${selector}`);
    },
    // The button inside `scope` (the whole page when empty) whose text is `name`.
    button: async (name, scope = '') => {
      const found = await evaluate(
        ([n, s]) => {
          const element = [...document.querySelectorAll(`${s} button`.trim())].find((b) => b.textContent.trim() === n);
          element?.click();
          return element !== undefined;
        },
        [name, scope],
      );
      assert.ok(found, `a button "${name}" ${scope ? `in ${scope}` : 'on the page'}`);
    },
  };
}
