"""The Python module sktax against the sktax program: the same results as `sktax calc --json`
and `sktax batch`, the same one-line refusals, and calculate_many in order on any thread count."""

import json
import math
import os
import re
import subprocess
import sys
import threading

import pytest

import sktax

SOURCE = os.environ["SK_SOURCE_DIR"]
SKTAX = os.environ["SK_SKTAX"]
EXAMPLES = ["single-first-home", "couple-children", "coupled-sch2", "newcomer-183",
            "senior-medical", "graduate-rc360", "farmer-t1237"]


def example(name):
    with open(os.path.join(SOURCE, "examples", name + ".json"), encoding="utf-8") as f:
        return json.load(f)


def generated(count, seed, extreme=False):
    args = [sys.executable, os.path.join(SOURCE, "scripts", "generate-returns.py"),
            "--count", str(count), "--seed", str(seed)]
    if extreme:
        args.append("--extreme")
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    return [json.loads(line) for line in out.splitlines()]


def calc_json(ret, tmp_path):
    path = tmp_path / "return.json"
    path.write_text(json.dumps(ret), encoding="utf-8")
    run = subprocess.run([SKTAX, "calc", str(path), "--json"], capture_output=True, text=True)
    return run, str(path)


@pytest.mark.parametrize("name", EXAMPLES)
def test_result_is_the_calc_json_document(name, tmp_path):
    ret = example(name)
    run, _ = calc_json(ret, tmp_path)
    assert run.returncode == 0, run.stderr
    assert sktax.calculate(ret) == json.loads(run.stdout)


def test_generated_returns_give_what_calc_gives_or_its_refusal(tmp_path):
    returns = generated(25, 5) + generated(10, 6, extreme=True)
    for ret in returns:
        run, path = calc_json(ret, tmp_path)
        if run.returncode == 0:
            assert sktax.calculate(ret) == json.loads(run.stdout)
        else:
            with pytest.raises(sktax.RefusedReturn) as refused:
                sktax.calculate(ret)
            assert "sktax: %s: %s" % (path, refused.value) == run.stderr.strip()


def test_numbers_keep_their_kind_as_json_reads_them():
    result = sktax.calculate(example("single-first-home"))
    sk428 = result["taxpayer"]["forms"]["SK428"]
    assert type(sk428["fld_base_amount"]) is int
    assert type(sk428["fld_rate"]) is float
    assert list(result) == ["taxpayer"], "no spouse in a single return"


REFUSED = [
    ("wrongType", {"federal": {"netIncome": "53225"}}, "$.federal.netIncome: expected a number"),
    ("unknownKey", {"federal": {"netIncom": 1}}, "$.federal.netIncom: "),
    ("unknownField", {"forms": {"SK428": {"fld_nope": 1}}}, "$.forms.SK428.fld_nope: "),
    ("notFinite", {"federal": {"netIncome": math.inf}}, "$.federal.netIncome: expected a finite number"),
    ("notANumber", {"federal": {"taxableIncome": math.nan}}, "$.federal.taxableIncome: expected a finite number"),
    ("keyNotAString", {"federal": {1: 2}}, "$.federal: a key is not a string: 1"),
    ("notJson", {"dependants": [{"firstName": {"a", "b"}}]}, "$.dependants[0].firstName: a set is not a JSON value"),
    ("hugeInteger", {"residenceDays": 10 ** 400}, "$.residenceDays: the number is too large"),
    ("beyondTheLimit", {"federal": {"netIncome": 2e12}}, "$.federal.netIncome: "),
]


@pytest.mark.parametrize("ret, message", [(r, m) for _, r, m in REFUSED], ids=[n for n, _, _ in REFUSED])
def test_refused_return_raises_one_line_with_its_path(ret, message):
    with pytest.raises(sktax.RefusedReturn) as refused:
        sktax.calculate(ret)
    text = str(refused.value)
    assert text.startswith(message)
    assert "\n" not in text and ".json" not in text
    assert isinstance(refused.value, ValueError)


def test_not_a_dict_is_refused():
    with pytest.raises(sktax.RefusedReturn,
                       match=r"^\$: expected an object \(a dict\) or a return file's text, found a list$"):
        sktax.calculate([1, 2])


LIMIT = 4 * 1024 * 1024  # a return file's size limit, in bytes


def nested(depth):
    """A list `depth` lists deep, built without recursion."""
    outer = inner = []
    for _ in range(depth - 1):
        inner.append([])
        inner = inner[0]
    return outer


def cyclic_list():
    a = []
    a.append(a)
    return {"dependants": a}


def cyclic_dict():
    d = {"firstName": "Ana"}
    d["infirm"] = {"x": d}
    return {"dependants": [d]}


SURROGATE_TEXT = '{"dependants": [{"firstName": "\ud800"}]}'

# Values that a return file cannot hold, each refused where it stands instead of ending the
# interpreter or the rest of the returns.
HOSTILE = [
    ("listInItself", cyclic_list, r"^\$\.dependants\[0\]: the list holds itself"),
    ("dictInItself", cyclic_dict, r"^\$\.dependants\[0\]\.infirm\.x: the dict holds itself"),
    ("nested50000Deep", lambda: {"dependants": nested(50000)},
     r"^\$\.dependants(\[0\]){63}: nested deeper than 64 levels$"),
    ("loneSurrogate", lambda: {"dependants": [{"firstName": "Ana\ud800"}]},
     r"^\$\.dependants\[0\]\.firstName: the text holds an unpaired surrogate \(U\+D800 at character 4\)"),
    ("loneSurrogateInAKey", lambda: {"forms": {"SK428": {"fld_\udfff": 1}}},
     r"^\$\.forms\.SK428: a key holds an unpaired surrogate \(U\+DFFF at character 5\)"),
    ("loneSurrogateInAText", lambda: SURROGATE_TEXT,
     r"^\$: the text holds an unpaired surrogate \(U\+D800 at character %d\)" % (SURROGATE_TEXT.index("\ud800") + 1)),
    ("textPastTheLimit", lambda: {"dependants": [{"firstName": "a" * (LIMIT + 1)}]},
     r"^\$\.dependants\[0\]\.firstName: the text is longer than a return file's 4194304 bytes$"),
    ("placeholderInThePath", lambda: {"dependants": [{"%2": "\ud800"}]},
     r'^\$\.dependants\[0\]\["%2"\]: the text holds an unpaired surrogate \(U\+D800 at character 1\)'),
    ("listPastTheLimit", lambda: {"dependants": [0] * (LIMIT // 2 + 1)},
     r"^\$\.dependants(\[\d+\])?: the return is larger than a return file's 4194304 bytes$"),
    ("bytesPastTheLimit", lambda: b" " * (LIMIT + 1), r"^\$: the file is larger than 4194304 bytes$"),
]


@pytest.mark.parametrize("make, message", [(f, m) for _, f, m in HOSTILE], ids=[n for n, _, _ in HOSTILE])
def test_a_value_a_return_file_cannot_hold_is_refused_where_it_stands(make, message):
    with pytest.raises(sktax.RefusedReturn, match=message):
        sktax.calculate(make())


@pytest.mark.parametrize("depth", [64, 65])
def test_nesting_is_refused_at_the_readers_depth_and_place(depth):
    ret = {"forms": {"SK428": {"fld_58357": nested(depth - 3)}}}
    with pytest.raises(sktax.RefusedReturn) as as_dict:
        sktax.calculate(ret)
    with pytest.raises(sktax.RefusedReturn) as as_text:
        sktax.calculate(json.dumps(ret))
    # The text's message adds the line and column.
    assert re.sub(r"line 1, column \d+: ", "", str(as_text.value)) == str(as_dict.value)
    assert ("nested deeper" in str(as_dict.value)) == (depth > 64)


def test_hostile_returns_are_refused_in_their_place_and_the_rest_calculated():
    valid = generated(len(HOSTILE) * 3, 17)
    returns = []
    for i, (_, make, _) in enumerate(HOSTILE):
        returns += [valid[3 * i], make(), valid[3 * i + 1], valid[3 * i + 2]]
    out = list(sktax.calculate_many(returns, jobs=2))
    assert len(out) == len(returns)
    for i, (ret, got) in enumerate(zip(returns, out)):
        if i % 4 == 1:
            _, _, message = HOSTILE[i // 4]
            assert isinstance(got, sktax.RefusedReturn) and re.match(message, str(got)), got
        else:
            assert got == sktax.calculate(ret)


def test_a_return_files_text_is_read_as_sktax_reads_the_file(tmp_path):
    returns = generated(40, 13)
    lines = [json.dumps(r) for r in returns]
    as_dicts = list(sktax.calculate_many(returns, jobs=3))
    assert list(sktax.calculate_many(lines, jobs=3)) == as_dicts
    assert list(sktax.calculate_many((l.encode() for l in lines), jobs=2)) == as_dicts
    assert sktax.calculate(lines[0]) == as_dicts[0]
    # A JSON Lines file as it stands, line ends and all.
    path = tmp_path / "returns.jsonl"
    path.write_text("".join(l + "\n" for l in lines), encoding="utf-8")
    with open(path, encoding="utf-8") as f:
        assert list(sktax.calculate_many(f)) == as_dicts


@pytest.mark.parametrize("text, message", [
    ('{"federal": {"netIncome": 1,}}', r"^\$\.federal: line 1, column 29: "),
    ("", r"^\$: the file is empty$"),
    ("{" + " " * (4 * 1024 * 1024) + "}", r"^\$: the file is larger than 4194304 bytes$"),
], ids=["syntax", "empty", "tooLarge"])
def test_a_text_is_refused_as_sktax_refuses_the_file(text, message):
    with pytest.raises(sktax.RefusedReturn, match=message):
        sktax.calculate(text)
    (got,) = sktax.calculate_many([text.encode()])
    assert isinstance(got, sktax.RefusedReturn)


def mixed():
    returns = generated(300, 21)
    for i in range(0, len(returns), 37):
        returns.insert(i, {"federal": {"netIncome": "x"}})
    return returns


@pytest.mark.parametrize("jobs", [1, 3, 16])
def test_calculate_many_yields_in_order_results_and_refusals(jobs):
    returns = mixed()
    # A generator: calculate_many takes the returns as they come.
    out = list(sktax.calculate_many((r for r in returns), jobs=jobs))
    assert len(out) == len(returns)
    for ret, got in zip(returns, out):
        try:
            expected = sktax.calculate(ret)
        except sktax.RefusedReturn as e:
            assert isinstance(got, sktax.RefusedReturn), "a refusal is yielded, not raised"
            assert str(got) == str(e)
        else:
            assert got == expected


def test_calculate_many_equals_sktax_batch(tmp_path):
    returns = mixed()[:200]
    path = tmp_path / "in.jsonl"
    path.write_text("".join(json.dumps(r) + "\n" for r in returns), encoding="utf-8")
    run = subprocess.run([SKTAX, "batch", str(path)], capture_output=True, text=True)
    assert run.returncode == 3, run.stderr
    lines = [json.loads(line) for line in run.stdout.splitlines()]
    for line, got in zip(lines, sktax.calculate_many(returns)):
        if "error" in line:
            assert line["error"] == "%s:%d: %s" % (path, line["id"], got)
        else:
            assert line["result"] == got


def test_jobs_are_bounded_as_batchs(tmp_path):
    path = tmp_path / "in.jsonl"
    path.write_text("{}\n", encoding="utf-8")
    run = subprocess.run([SKTAX, "batch", str(path), "--jobs", "0"], capture_output=True, text=True)
    assert run.returncode == 2
    low, high = map(int, re.search(r"from (\d+) to (\d+)", run.stderr).groups())
    for jobs in [low - 1, high + 1, -(2 ** 70), 2 ** 70]:
        with pytest.raises(ValueError, match=r"^jobs needs a number from %d to %d, not %d$" % (low, high, jobs)):
            sktax.calculate_many([], jobs=jobs)
    for jobs in ["3", 2.0, True]:
        with pytest.raises(TypeError, match="^jobs must be an int or None"):
            sktax.calculate_many([], jobs=jobs)
    assert list(sktax.calculate_many([])) == []
    assert list(sktax.calculate_many([{}], jobs=low)) == [sktax.calculate({})]


def test_what_the_iterable_raises_comes_after_the_returns_before_it():
    returns = generated(150, 5)

    def source():
        yield from returns
        raise KeyError("the source ran dry")

    got = []
    with pytest.raises(KeyError, match="the source ran dry"):
        for result in sktax.calculate_many(source(), jobs=2):
            got.append(result)
    assert got == [sktax.calculate(r) for r in returns]


def test_calculate_many_left_half_way_lets_go_of_its_threads():
    results = sktax.calculate_many(generated(400, 9), jobs=4)
    first = next(results)
    assert "taxpayer" in first
    del results  # a group is being calculated; its threads are waited for, not cut off
    assert list(sktax.calculate_many(generated(3, 9), jobs=4)) == [sktax.calculate(r) for r in generated(3, 9)]


def described(result):
    """A result, or a refusal, as a text that compares and sorts."""
    if isinstance(result, sktax.RefusedReturn):
        return "refused: " + str(result)
    return json.dumps(result, sort_keys=True)


def test_one_calculate_many_read_by_many_threads_gives_each_result_once():
    returns = mixed()
    expected = sorted(described(r) for r in sktax.calculate_many(returns, jobs=1))
    assert len(set(expected)) > len(returns) // 2, "the results tell the returns apart"
    results = sktax.calculate_many(iter(returns), jobs=1)
    got = []
    failures = []

    def reader():
        try:
            for result in results:
                got.append(described(result))
        except BaseException as e:  # told on the test's own thread, below
            failures.append(e)

    readers = [threading.Thread(target=reader) for _ in range(8)]
    for t in readers:
        t.start()
    for t in readers:
        t.join()
    assert failures == []
    assert sorted(got) == expected


def test_the_iterable_reading_its_own_results_is_a_runtime_error():
    returns = generated(3, 5)

    def source():
        yield from returns
        next(results)

    results = sktax.calculate_many(source(), jobs=1)
    got = []
    with pytest.raises(RuntimeError, match="already being read"):
        for result in results:
            got.append(result)
    assert got == [sktax.calculate(r) for r in returns]


def test_calculate_on_many_threads_at_once_gives_each_its_own_result():
    returns = generated(40, 23)
    expected = [described(r) for r in sktax.calculate_many(returns, jobs=1)]
    got = [None] * len(returns)

    def calculate(i):
        try:
            got[i] = described(sktax.calculate(returns[i]))
        except sktax.RefusedReturn as e:
            got[i] = described(e)

    threads = [threading.Thread(target=calculate, args=(i,)) for i in range(len(returns))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert got == expected


def test_calculate_lets_other_threads_run_while_it_calculates():
    # A valid return that takes the reader a while: the same return after 4 MB of spaces.
    text = json.dumps(example("coupled-sch2"))
    big = text[:-1] + " " * (4 * 1024 * 1024 - len(text) - 1) + "}"
    go, done = threading.Event(), threading.Event()
    ran = []

    def other():
        go.wait()
        ran.append(True)
        done.wait()

    t = threading.Thread(target=other)
    t.start()
    interval = sys.getswitchinterval()
    # No forced switches: the other thread runs only when this one lets the interpreter go,
    # which nothing in this loop does but calculate().
    sys.setswitchinterval(1000)
    try:
        go.set()
        for _ in range(1000):
            result = sktax.calculate(big)
            if ran:
                break
        ran_while_calculating = bool(ran)
    finally:
        sys.setswitchinterval(interval)
        done.set()
        t.join()
    assert ran_while_calculating
    assert result == sktax.calculate(text)


# Run in its own interpreter: its address space limited so that threads cannot get their stacks,
# as under a low process limit (which does not bind root).
THREADLESS = """
import json, resource, sys
import sktax
returns = json.load(sys.stdin)
expected = [sktax.calculate(r) for r in returns]
with open("/proc/self/status") as f:
    size = next(int(l.split()[1]) * 1024 for l in f if l.startswith("VmSize:"))
soft, hard = resource.getrlimit(resource.RLIMIT_AS)
resource.setrlimit(resource.RLIMIT_AS, (size + 256 * 1024 * 1024, hard))
try:
    sktax.calculate_many(returns, jobs=1000)
    print("started")
except RuntimeError as e:
    print(e)
resource.setrlimit(resource.RLIMIT_AS, (soft, hard))
print(list(sktax.calculate_many(returns, jobs=4)) == expected)
"""


def test_threads_that_cannot_start_are_an_error_and_the_started_ones_stop():
    run = subprocess.run([sys.executable, "-c", THREADLESS], input=json.dumps(generated(20, 3)),
                         capture_output=True, text=True)
    assert run.returncode == 0, run.stderr
    refusal, after = run.stdout.splitlines()
    assert re.match(r"^calculate_many cannot start 1000 threads: \S", refusal), refusal
    assert after == "True", "the interpreter goes on as before"
